/*
 * Drives the car model in a small physics world and checks how it moves: pulling away, shifting,
 * top speed, braking, holding on a slope, reversing, steering and wheel poses. A test builds a
 * world, lays the ground, places a car, sets its controls and then advances both together through
 * the step helper. Controls keep their value until they are set again, so a throttle set once
 * stays down through later loops. One step is 0.02 s, which makes 50 steps a second of driving.
 * Speed is signed, negative when rolling backwards, and an unturned car drives towards +z.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "vehicle_track.hpp"

namespace velkaro {
namespace {

using test::step;
using test::TestCar;

// One run of the acceleration test; the speed is a floor set for each preset on its own, since a
// truck and a sports car cannot share one.
struct PresetCase {
    const char* label;
    CarTuning tuning;
    float kmh_after_10_seconds;  // at least
};

// GoogleTest finds this by argument-dependent lookup and prints the label in failure messages;
// without it the struct would be shown as raw bytes.
void PrintTo(const PresetCase& c, std::ostream* os) { *os << c.label; }

class EveryPreset : public testing::TestWithParam<PresetCase> {};

TEST_P(EveryPreset, AcceleratesFromRestStraightAndShiftsUpWithSpeed) {
    PhysicsWorld world;
    test::add_ground(world);
    TestCar car(world, GetParam().tuning, {0, 0, 0});
    // The car first comes to rest on its springs, so that the drop onto the wheels is not taken
    // for driving.
    test::settle(world, car.model);
    EXPECT_NEAR(car.model.speed_kmh(), 0, 0.5f);

    car.model.set_throttle(1);
    int gear = car.model.gear();
    // Each shift must come at a higher speed than the one before, which catches a gearbox that
    // changes up while the car is losing ground. Zero to begin with means the first shift must
    // happen while moving forwards.
    float speed_at_last_shift = 0;
    // 500 steps are the ten seconds that the preset's speed floor speaks of.
    for (int i = 0; i < 500; ++i) {
        step(world, {&car.model});
        if (car.model.gear() != gear) {
            EXPECT_EQ(car.model.gear(), gear + 1) << "gears go up one at a time at full throttle";
            EXPECT_GT(car.model.speed_kmh(), speed_at_last_shift);
            speed_at_last_shift = car.model.speed_kmh();
            gear = car.model.gear();
        }
        // The engine may overshoot its limit by two percent within a step: with a limit of 6000,
        // 6120 still passes.
        EXPECT_LE(car.model.rpm(), car.model.tuning().max_rpm * 1.02f);
    }
    EXPECT_GE(car.model.speed_kmh(), GetParam().kmh_after_10_seconds);
    EXPECT_GE(gear, 3);
    const Vec3 at = car.model.position();
    EXPECT_GT(at.z, 100) << "drove along its nose";
    EXPECT_NEAR(at.x, 0, 0.5f) << "and straight";
    // Roll is read as 0 to 360, so a slight lean to one side shows up near 360. Taking off a full
    // turn makes 359 into -1, which then lies within two degrees of level.
    EXPECT_NEAR(car.model.roll_degrees() > 180 ? car.model.roll_degrees() - 360 : car.model.roll_degrees(), 0, 2);
    EXPECT_LT(car.model.skid(), 0.2f);
}

INSTANTIATE_TEST_SUITE_P(CarModel, EveryPreset,
                         testing::Values(PresetCase{"hatchback", CarTuning::preset("hatchback"), 90},
                                         PresetCase{"muscle", CarTuning::preset("muscle"), 140},
                                         PresetCase{"sports", CarTuning::preset("sports"), 180},
                                         PresetCase{"truck", CarTuning::preset("truck"), 80}),
                         test::CaseLabel());

// The upper bound is checked for all cases, the lower one just where reaches_it is set; a car too
// weak for its limit still shows that it does not pass it.
struct TopSpeedCase {
    const char* label;
    CarTuning tuning;
    float max_kmh;
    bool nitro;
    bool reaches_it;  // the car is strong enough to get there on a 2 km straight
};

void PrintTo(const TopSpeedCase& c, std::ostream* os) { *os << c.label; }

class TopSpeed : public testing::TestWithParam<TopSpeedCase> {};

TEST_P(TopSpeed, IsNeverExceededByMoreThanThreePercent) {
    const TopSpeedCase& c = GetParam();
    PhysicsWorld world;
    test::add_ground(world, 1200);
    // Starting near one end of the enlarged ground leaves 2200 m of straight before the loop's
    // limit at z 1100, so the car stops being driven before it runs off the edge.
    TestCar car(world, c.tuning, {0, 0, -1100});
    car.model.set_max_speed_kmh(c.max_kmh);
    car.model.set_throttle(1);
    car.model.set_nitro(c.nitro);
    float fastest = 0;
    // The run ends after 3000 steps, one minute, or at the far end of the straight, whichever
    // comes first.
    for (int i = 0; i < 3000 && car.model.position().z < 1100; ++i) {
        // The level is filled again before each step, so the boost cannot run dry and the limit is
        // tried with nitro for the whole run.
        car.model.set_nitro_level(c.nitro ? 100 : 0);
        step(world, {&car.model});
        fastest = std::max(fastest, car.model.speed_kmh());
    }
    // For a limit of 80 this allows up to 82.4 km/h, and a car strong enough must also have
    // reached 76.
    EXPECT_LE(fastest, c.max_kmh * 1.03f);
    if (c.reaches_it) {
        EXPECT_GE(fastest, c.max_kmh * 0.95f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    CarModel, TopSpeed,
    testing::Values(TopSpeedCase{"hatchback_80", CarTuning::preset("hatchback"), 80, false, true},
                    TopSpeedCase{"hatchback_80_nitro", CarTuning::preset("hatchback"), 80, true, true},
                    TopSpeedCase{"hatchback_own_180", CarTuning::preset("hatchback"), 180, false, false},
                    TopSpeedCase{"muscle_140", CarTuning::preset("muscle"), 140, false, true},
                    TopSpeedCase{"sports_220_nitro", CarTuning::preset("sports"), 220, true, true},
                    TopSpeedCase{"sports_350", CarTuning::preset("sports"), 350, false, false},
                    TopSpeedCase{"truck_own_130", CarTuning::preset("truck"), 130, false, true}),
    test::CaseLabel());

TEST(CarModel, LoweredTopSpeedBringsAFastCarBackDownAtOnce) {
    PhysicsWorld world;
    test::add_ground(world, 1200);
    TestCar car(world, CarTuning::preset("muscle"), {0, 0, -1100});
    car.model.set_throttle(1);
    while (car.model.speed_kmh() < 150) step(world, {&car.model});
    car.model.set_max_speed_kmh(80);
    // One second is allowed to come down from 150 to 82.4 km/h, which is more than lifting off
    // would give, so the model has to slow the car actively.
    for (int i = 0; i < 50; ++i) step(world, {&car.model});
    EXPECT_LE(car.model.speed_kmh(), 80 * 1.03f);
    // For five more seconds the speed must stay under the limit at each step with the throttle
    // still fully down; a car that swings back above it fails at the first such step.
    for (int i = 0; i < 250; ++i) {
        step(world, {&car.model});
        ASSERT_LE(car.model.speed_kmh(), 80 * 1.03f);
    }
    EXPECT_GT(car.model.speed_kmh(), 70) << "still driving at the new limit";
}

struct HoldCase {
    const char* label;
    float slope_degrees;
};

void PrintTo(const HoldCase& c, std::ostream* os) { *os << c.label; }

class Handbrake : public testing::TestWithParam<HoldCase> {};

TEST_P(Handbrake, AppliedWithNoThrottleHoldsTheCarStill) {
    PhysicsWorld world;
    test::add_ground(world, 200, GetParam().slope_degrees);
    TestCar car(world, CarTuning::preset("hatchback"), {0, 2, 0});
    // The handbrake goes on before the car settles, or it would already be rolling down the slope
    // when the parked position is taken.
    car.model.set_handbrake(1);
    test::settle(world, car.model, 100);
    const Vec3 parked = car.model.position();
    // Five seconds are long enough for slow creep to add up; five centimetres is all that is
    // allowed.
    for (int i = 0; i < 250; ++i) step(world, {&car.model});
    EXPECT_LT(glm::length(car.model.position() - parked), 0.05f);
    EXPECT_NEAR(car.model.speed_kmh(), 0, 0.2f);
}

INSTANTIATE_TEST_SUITE_P(CarModel, Handbrake, testing::Values(HoldCase{"flat", 0}, HoldCase{"uphill_8_degrees", 8}),
                         test::CaseLabel());

// The counterpart of the handbrake test on the same slope of 8 degrees: it shows that the slope
// does move a free car, so standing still there is the handbrake's doing.
TEST(CarModel, WithoutHandbrakeACarRollsDownASlope) {
    PhysicsWorld world;
    test::add_ground(world, 200, 8);
    TestCar car(world, CarTuning::preset("hatchback"), {0, 2, 0});
    test::settle(world, car.model, 100);
    for (int i = 0; i < 150; ++i) step(world, {&car.model});
    EXPECT_LT(car.model.speed_kmh(), -5) << "rolled back down";
}

TEST(CarModel, HandbrakeStopsAMovingCarAndHoldsItEvenWithThrottle) {
    PhysicsWorld world;
    test::add_ground(world);
    TestCar car(world, CarTuning::preset("muscle"), {0, 0, -400});
    car.model.set_throttle(1);
    while (car.model.speed_kmh() < 60) step(world, {&car.model});
    car.model.set_handbrake(1);
    // The slide is remembered once seen, because skid has faded again by the time the car stands
    // and the loop ends.
    bool slid = false;
    for (int i = 0; i < 400; ++i) {
        step(world, {&car.model});
        slid = slid || car.model.skid() > 0.3f;
    }
    EXPECT_TRUE(slid) << "locked rear wheels slide";
    EXPECT_NEAR(car.model.speed_kmh(), 0, 0.5f);
    const Vec3 stopped = car.model.position();
    // The throttle is still at 1 from the start of the test, so these two seconds show the
    // handbrake holding against the engine.
    for (int i = 0; i < 100; ++i) step(world, {&car.model});
    EXPECT_LT(glm::length(car.model.position() - stopped), 0.05f);
}

TEST(CarModel, BrakeStopsTheCarThenReversesUpToItsReverseLimit) {
    PhysicsWorld world;
    test::add_ground(world);
    TestCar car(world, CarTuning::preset("hatchback"), {0, 0, 0});
    car.model.set_throttle(1);
    while (car.model.speed_kmh() < 50) step(world, {&car.model});
    car.model.set_throttle(0);
    car.model.set_brake(1);
    int steps_to_stop = 0;
    // The cap of 500 steps ends the loop for a car that does not slow down, which then fails the
    // three-second check instead of hanging the test.
    while (car.model.speed_kmh() > 2 && steps_to_stop < 500) {
        step(world, {&car.model});
        ++steps_to_stop;
        // The speed is read again after the step, since that step may have taken the car below 2
        // km/h, where reverse is allowed.
        if (car.model.speed_kmh() > 2) {
            EXPECT_GT(car.model.gear(), 0) << "no reverse while still rolling";
        }
    }
    EXPECT_LT(steps_to_stop, 150) << "50 km/h to rest within three seconds";
    // Reversing speed is negative, so the lowest value seen is the fastest reverse. With a limit
    // of 30 km/h it may go no lower than -30.9.
    float slowest = 0;
    for (int i = 0; i < 600; ++i) {
        step(world, {&car.model});
        slowest = std::min(slowest, car.model.speed_kmh());
    }
    EXPECT_EQ(car.model.gear(), -1);
    EXPECT_LT(car.model.speed_kmh(), -20);
    EXPECT_GE(slowest, -car.model.tuning().max_reverse_kmh * 1.03f);
    // Throttle from reverse brakes first, then drives forward again.
    car.model.set_brake(0);
    car.model.set_throttle(1);
    for (int i = 0; i < 250; ++i) step(world, {&car.model});
    EXPECT_GT(car.model.gear(), 0);
    EXPECT_GT(car.model.speed_kmh(), 10);
}

TEST(CarModel, KilledEngineGivesNoDriveAndWindsDown) {
    PhysicsWorld world;
    test::add_ground(world);
    TestCar car(world, CarTuning::preset("hatchback"), {0, 0, 0});
    car.model.set_throttle(1);
    for (int i = 0; i < 150; ++i) step(world, {&car.model});
    const float driving = car.model.speed_kmh();
    car.model.set_engine_killed(true);
    // Nitro is asked for while the engine is dead, to show that the kill overrides it and the car
    // gets no push from that side either.
    car.model.set_nitro(true);
    for (int i = 0; i < 150; ++i) step(world, {&car.model});
    EXPECT_LT(car.model.speed_kmh(), driving);
    EXPECT_FALSE(car.model.is_using_nitro());
    EXPECT_LT(car.model.rpm(), 50);
    car.model.set_engine_killed(false);
    // Nitro goes off before the car drives again, so the gain in speed below comes from the
    // revived engine; the throttle has been at 1 all along.
    car.model.set_nitro(false);
    const float coasting = car.model.speed_kmh();
    for (int i = 0; i < 100; ++i) step(world, {&car.model});
    EXPECT_GT(car.model.speed_kmh(), coasting) << "revived, it drives again";
}

struct SteerCase {
    const char* label;
    float steer;
    // Multiplying a result by this sign lets one comparison serve both directions: a left turn of
    // -30 times -1 is 30, which passes the same test as a right turn of 30.
    float heading_change_sign;
};

void PrintTo(const SteerCase& c, std::ostream* os) { *os << c.label; }

class Steering : public testing::TestWithParam<SteerCase> {};

TEST_P(Steering, TurnsTheCarTheWayTheWheelIsTurned) {
    PhysicsWorld world;
    test::add_ground(world);
    TestCar car(world, CarTuning::preset("hatchback"), {0, 0, 0});
    car.model.set_throttle(0.5f);
    car.model.set_steer(GetParam().steer);
    for (int i = 0; i < 100; ++i) step(world, {&car.model});
    float turned = car.model.heading_degrees();
    // Headings run from 0 to 360, so a left turn from 0 reads as 330, say; less a full turn that
    // is -30, a signed angle.
    if (turned > 180) turned -= 360;
    EXPECT_GT(turned * GetParam().heading_change_sign, 20);
    const int front_left = 0;
    EXPECT_GT(car.model.wheel_steer_degrees(front_left) * GetParam().heading_change_sign, 10);
    const Vec3 side = car.model.position();
    EXPECT_GT(side.x * GetParam().heading_change_sign, 1) << "positive steer turns towards +x";
}

INSTANTIATE_TEST_SUITE_P(CarModel, Steering, testing::Values(SteerCase{"right", 0.5f, 1}, SteerCase{"left", -0.5f, -1}),
                         test::CaseLabel());

TEST(CarModel, SteeringNarrowsWithSpeed) {
    PhysicsWorld world;
    test::add_ground(world, 1200);
    const CarTuning tuning = CarTuning::preset("hatchback");
    TestCar car(world, tuning, {0, 0, -1100});
    car.model.set_steer(1);
    for (int i = 0; i < 50; ++i) step(world, {&car.model});
    EXPECT_NEAR(car.model.wheel_steer_degrees(1), tuning.steer_degrees, 0.5f);
    // The wheels are straightened for the run-up, so the car gains speed along the straight
    // instead of circling.
    car.model.set_steer(0);
    car.model.set_throttle(1);
    while (car.model.speed_kmh() < tuning.steer_speed_kmh) step(world, {&car.model});
    car.model.set_steer(1);
    // A fifth of a second is enough for the wheel to reach its angle but too short for the speed
    // to move far from the one at which the narrow angle applies.
    for (int i = 0; i < 10; ++i) step(world, {&car.model});
    EXPECT_LT(car.model.wheel_steer_degrees(1), tuning.steer_degrees_at_speed + 1);
    EXPECT_GT(car.model.wheel_steer_degrees(1), tuning.steer_degrees_at_speed - 1);
}

TEST(CarModel, WheelsSitAtTheCornersUnderTheBodyAndSpinWhenRolling) {
    PhysicsWorld world;
    test::add_ground(world);
    const CarTuning tuning = CarTuning::preset("hatchback");
    TestCar car(world, tuning, {0, 0, 0}, 90);
    test::settle(world, car.model);
    const Vec3 centre = car.model.position();
    // Heading 90 the nose points along +x and the car's right side along -z.
    const Vec3 front_left = car.model.wheel_pose(0).position - centre;
    const Vec3 rear_right = car.model.wheel_pose(3).position - centre;
    // With the car turned by 90 degrees its lengthwise axle distance shows up in x and its half
    // track in z, so a pose that ignored the body's rotation would fail here.
    EXPECT_NEAR(front_left.x, tuning.front_axle_z, 0.05f);
    EXPECT_NEAR(front_left.z, tuning.half_track, 0.05f);
    EXPECT_NEAR(rear_right.x, tuning.rear_axle_z, 0.05f);
    EXPECT_NEAR(rear_right.z, -tuning.half_track, 0.05f);
    EXPECT_LT(front_left.y, 0);
    EXPECT_NEAR(car.model.wheel_pose(0).position.y, tuning.wheel_radius, 0.03f) << "the tyre touches the road";
    for (int w = 0; w < CarModel::wheel_count; ++w) EXPECT_TRUE(car.model.wheel_on_ground(w));

    const float spin = car.model.wheel_spin_degrees(2);
    car.model.set_throttle(0.5f);
    for (int i = 0; i < 50; ++i) step(world, {&car.model});
    const float rolled = std::abs(car.model.position().x - centre.x);
    // Rolling without slip turns a wheel by distance over radius in radians. With a radius of 0.3
    // m, 3 m give 10 radians, about 573 degrees, so the spin has to keep counting past 360. The
    // tenth allowed below leaves room for some slip.
    const float expected = rolled / tuning.wheel_radius * 180 / std::numbers::pi_v<float>;
    EXPECT_NEAR(std::abs(car.model.wheel_spin_degrees(2) - spin), expected, expected * 0.1f);
}

}  // namespace
}  // namespace velkaro
