/*
 * Turns cars over or drives them off, then checks the timer for lying over and the two reset
 * calls. The timer tests let a car settle before reading it, while the reset tests read pose and
 * velocity straight after the call, before another step can change them. Two helpers make angles
 * comparable across the wrap at 360.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "vehicle_track.hpp"

namespace velkaro {
namespace {

using test::step;
using test::TestCar;

// Maps 0 to 360 onto -180 to 180, so that a slight lean to the other side reads as -1 instead of
// 359 and can be compared with 0.
float signed_roll(const CarModel& car) {
    const float r = car.roll_degrees();
    return r > 180 ? r - 360 : r;
}

// Takes the shorter way round: 350 and 10 are 340 apart by subtraction, which gives 20.
float heading_gap(float a, float b) {
    const float d = std::fmod(std::abs(a - b), 360.f);
    return d > 180 ? 360 - d : d;
}

TEST(CarReset, RightsAnOverturnedCarAtItsHeadingLiftedThreeUnits) {
    PhysicsWorld world;
    test::add_ground(world);
    const CarTuning tuning = CarTuning::preset("muscle");
    TestCar car(world, tuning, {5, 0, 5});
    // The right-hand factor acts first: the car rolls 180 about its length and is then turned 70
    // about the vertical, so its heading stays 70 while it is upside down.
    const Quat on_roof =
        glm::angleAxis(glm::radians(70.f), Vec3(0, 1, 0)) * glm::angleAxis(glm::radians(180.f), Vec3(0, 0, 1));
    world.set_transform(car.body, {5, 2, 5}, on_roof, true);
    for (int i = 0; i < 150; ++i) step(world, {&car.model});
    // The roll may settle on either side of upside down, such as 179 or -179, so the sign is
    // dropped.
    EXPECT_NEAR(std::abs(signed_roll(car.model)), 180, 10) << "lies on its roof";
    EXPECT_GT(car.model.reset_timer(), 2);
    // Taken once the car has settled, because the lift of 3 is measured from where it lies, not
    // from where it was dropped.
    const Vec3 lying = car.model.position();

    car.model.reset_in_place();
    EXPECT_NEAR(car.model.position().y, lying.y + 3, 1e-3f);
    EXPECT_NEAR(car.model.position().x, lying.x, 1e-3f);
    EXPECT_NEAR(car.model.position().z, lying.z, 1e-3f);
    EXPECT_LT(heading_gap(car.model.heading_degrees(), 70), 1);
    EXPECT_NEAR(signed_roll(car.model), 0, 0.1f);
    EXPECT_EQ(car.model.reset_timer(), 0);
    EXPECT_NEAR(glm::length(world.linear_velocity(car.body)), 0, 1e-4f);
    EXPECT_NEAR(glm::length(world.angular_velocity(car.body)), 0, 1e-4f);

    for (int i = 0; i < 150; ++i) step(world, {&car.model});
    EXPECT_NEAR(signed_roll(car.model), 0, 2) << "landed on its wheels";
    for (int w = 0; w < CarModel::wheel_count; ++w) EXPECT_TRUE(car.model.wheel_on_ground(w));
    EXPECT_LT(heading_gap(car.model.heading_degrees(), 70), 2);
    EXPECT_EQ(car.model.reset_timer(), 0);
}

struct LieCase {
    const char* label;
    float roll_degrees;
    bool counts;
};

void PrintTo(const LieCase& c, std::ostream* os) { *os << c.label; }

class ResetTimer : public testing::TestWithParam<LieCase> {};

TEST_P(ResetTimer, CountsOnlyForACarLyingOver) {
    PhysicsWorld world;
    test::add_ground(world);
    TestCar car(world, CarTuning::preset("hatchback"), {0, 0, 0});
    world.set_transform(car.body, {0, 1.5f, 0}, glm::angleAxis(glm::radians(GetParam().roll_degrees), Vec3(0, 0, 1)),
                        true);
    // These 4 seconds leave up to 1.5 for the fall before the timer has to start, if it is to pass
    // 2.5.
    for (int i = 0; i < 200; ++i) step(world, {&car.model});
    if (GetParam().counts) {
        EXPECT_GT(car.model.reset_timer(), 2.5f);
        car.model.clear_reset_timer();
        EXPECT_EQ(car.model.reset_timer(), 0);
    } else {
        EXPECT_EQ(car.model.reset_timer(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(CarReset, ResetTimer,
                         testing::Values(LieCase{"upright", 0, false}, LieCase{"on_its_side", 90, true},
                                         LieCase{"on_its_roof", 180, true}),
                         test::CaseLabel());

TEST(CarReset, ResetAtPlacesTheCarStandingAtTheGivenHeading) {
    PhysicsWorld world;
    test::add_ground(world);
    TestCar car(world, CarTuning::preset("hatchback"), {0, 0, 0});
    // Driving first gives the car speed, so the zero velocity checked below has to come from the
    // reset.
    car.model.set_throttle(1);
    for (int i = 0; i < 100; ++i) step(world, {&car.model});
    car.model.reset_at({40, 1, -20}, 200);
    EXPECT_EQ(car.model.position(), Vec3(40, 1, -20));
    EXPECT_LT(heading_gap(car.model.heading_degrees(), 200), 0.1f);
    EXPECT_EQ(car.model.gear(), 1);
    EXPECT_NEAR(glm::length(world.linear_velocity(car.body)), 0, 1e-4f);
}

}  // namespace
}  // namespace velkaro
