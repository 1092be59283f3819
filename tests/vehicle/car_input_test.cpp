/*
 * Feeds the car model inputs and states it cannot use and checks that it stays usable: values out
 * of range, an undrivable tuning, no body, a wrong wheel number, a disabled body and a state of
 * NaN or infinity. Most tests also count log lines, which take_log_lines hands over and clears, so
 * a call before the part under test throws away what setup logged. The model is expected to
 * complain briefly and keep its last good values.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/log.hpp"
#include "vehicle_track.hpp"

namespace velkaro {
namespace {

using test::step;
using test::TestCar;

TEST(CarInput, OutOfRangeInputsAreClampedAndNonNumbersRefused) {
    PhysicsWorld world;
    TestCar car(world, CarTuning::preset("hatchback"), {0, 0, 0});
    // The three clamped values below log nothing and the three refused ones log one line each,
    // which is why the count at the end is 3.
    take_log_lines();
    car.model.set_throttle(2);
    car.model.set_steer(-3);
    car.model.set_nitro_level(250);
    EXPECT_EQ(car.model.throttle(), 1);
    EXPECT_EQ(car.model.steer(), -1);
    EXPECT_EQ(car.model.nitro_level(), 100);
    // A value that is no usable number leaves the earlier one in place: the throttle stays at the
    // 1 it was clamped to and the top speed at the preset's.
    car.model.set_throttle(std::nanf(""));
    car.model.set_max_speed_kmh(0);
    car.model.set_max_speed_kmh(INFINITY);
    EXPECT_EQ(car.model.throttle(), 1);
    EXPECT_EQ(car.model.max_speed_kmh(), CarTuning::preset("hatchback").max_speed_kmh);
    EXPECT_EQ(take_log_lines().size(), 3u);
}

TEST(CarInput, AnUndrivableTuningIsReplacedOrRefusedWithOneLine) {
    PhysicsWorld world;
    CarTuning broken = CarTuning::preset("muscle");
    // A car without gears cannot be driven; the constructor falls back to the hatchback, and the
    // log line has to mention the gears as the reason.
    broken.gear_ratios.clear();
    take_log_lines();
    const BodyId body = test::add_car_body(world, broken, {0, 0, 0});
    CarModel car(world, body, broken);
    auto lines = take_log_lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("gear"), std::string::npos) << lines[0];
    EXPECT_EQ(car.tuning().name, "hatchback");

    car.set_tuning(broken);
    EXPECT_EQ(take_log_lines().size(), 1u);
    EXPECT_EQ(car.tuning().name, "hatchback");
}

TEST(CarInput, AMissingBodyOrWheelIsReportedAndHarmless) {
    PhysicsWorld world;
    take_log_lines();
    // The missing body is reported once for this car, although several calls follow that would
    // each need it.
    CarModel ghost(world, no_body, CarTuning::preset("hatchback"));
    ghost.set_throttle(1);
    ghost.fixed_update(test::step_seconds);
    ghost.reset_in_place();
    EXPECT_EQ(ghost.speed_kmh(), 0);
    EXPECT_EQ(take_log_lines().size(), 1u);

    TestCar car(world, CarTuning::preset("hatchback"), {0, 0, 0});
    // An index past the last wheel gives a pose at the origin, and -1 counts as not on the ground;
    // each of the two calls logs its own line.
    EXPECT_EQ(car.model.wheel_pose(7).position, Vec3(0));
    EXPECT_FALSE(car.model.wheel_on_ground(-1));
    EXPECT_EQ(take_log_lines().size(), 2u);
}

TEST(CarInput, ACarWhoseBodyIsSwitchedOffStandsIdle) {
    PhysicsWorld world;
    test::add_ground(world);
    TestCar car(world, CarTuning::preset("hatchback"), {0, 0, 0});
    test::settle(world, car.model);
    const Vec3 before = world.linear_velocity(car.body);
    world.set_enabled(car.body, false);
    // Two seconds of full throttle pass while the body is out of the world. Forces gathered in
    // that time would throw the car forward once it is enabled again.
    car.model.set_throttle(1);
    for (int i = 0; i < 100; ++i) step(world, {&car.model});
    world.set_enabled(car.body, true);
    EXPECT_LT(glm::length(world.linear_velocity(car.body) - before), 1e-4f) << "no speed piled up while away";
    for (int i = 0; i < 100; ++i) step(world, {&car.model});
    EXPECT_GT(car.model.speed_kmh(), 10) << "back in the world, it drives";
}

// A car whose body the physics left at NaN is put back where it last stood,
// with one line, instead of driving on NaN for good.
TEST(CarInput, ACarWhoseStateTurnsToNaNIsResetWhereItLastStood) {
    PhysicsWorld world;
    test::add_ground(world);
    TestCar car(world, CarTuning::preset("hatchback"), {0, 0, 0});
    car.model.set_throttle(1);
    for (int i = 0; i < 60; ++i) step(world, {&car.model});
    const Vec3 before = car.model.position();
    ASSERT_GT(before.z, 1) << "drove off";
    take_log_lines();

    // The bad velocity is written straight into the Bullet body, and the world is stepped without
    // the car model, so the NaN reaches the position before the model has a chance to act.
    world.bullet_body(car.body)->setLinearVelocity(btVector3(std::nanf(""), 0, 0));
    world.step(test::step_seconds);
    ASSERT_TRUE(std::isnan(car.model.position().x)) << "the fault took hold";
    step(world, {&car.model});
    const auto lines = take_log_lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("reset where it last stood"), std::string::npos) << lines[0];
    // The reset may lose a little ground, but the car must come back within two metres of where it
    // was and not at the start.
    EXPECT_LT(glm::length(car.model.position() - before), 2.f);

    for (int i = 0; i < 120; ++i) step(world, {&car.model});
    EXPECT_TRUE(std::isfinite(car.model.position().z));
    EXPECT_GT(car.model.position().z, before.z + 1) << "drives on";
    EXPECT_TRUE(std::isfinite(car.model.rpm()));

    // Infinity in the spin is a second way to spoil the state. The car must be reset again, yet
    // without a second line, so a fault that keeps coming back does not flood the log.
    world.bullet_body(car.body)->setAngularVelocity(btVector3(0, INFINITY, 0));
    world.step(test::step_seconds);
    step(world, {&car.model});
    EXPECT_TRUE(std::isfinite(car.model.position().x)) << "reset again";
    EXPECT_TRUE(take_log_lines().empty()) << "said once a car";
}

}  // namespace
}  // namespace velkaro
