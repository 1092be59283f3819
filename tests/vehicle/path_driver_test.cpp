/*
 * Lets a PathDriver steer real car models round a circuit and checks that it laps, keeps to its
 * limits and gets itself out of trouble. In each step the test helper is given both the car and
 * its driver; the driver reads the car's state and writes its throttle, steering and handbrake.
 * Progress along the loop and distance from the path serve as the measure of good driving. A
 * driver starts switched off, so a test has to call set_enabled before it expects the car to move.
 * The last tests start from a blocked or overturned car and count how often the driver had to put
 * it back on the path.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/log.hpp"
#include "vehicle_track.hpp"

namespace velkaro {
namespace {

using test::step;
using test::TestCar;

constexpr float road_half_width = 8;

// The test circuit: 300 by 150 with corners of radius 35, a lap of about 840 m.
std::vector<Vec3> circuit(float spacing = 5) { return test::rounded_circuit(300, 150, 35, spacing); }

// One lap to drive: which car, how fast it may go and how coarse its path is. The two sparse cases
// use points 30 apart, close to the corner radius of 35, so a corner is described by very few
// points.
struct LapCase {
    const char* label;
    CarTuning tuning;
    float limit_kmh;
    float spacing;  // of the path points
};

void PrintTo(const LapCase& c, std::ostream* os) { *os << c.label; }

class Lapping : public testing::TestWithParam<LapCase> {};

TEST_P(Lapping, LapsTheCircuitOnTheRoadAndWithinItsLimit) {
    const LapCase& c = GetParam();
    PhysicsWorld world;
    test::add_ground(world);
    const std::vector<Vec3> path = circuit(c.spacing);
    TestCar car(world, c.tuning, {-150, 0, -6});
    PathDriver driver(car.model, path, 1);
    driver.set_max_speed_kmh(c.limit_kmh);
    driver.set_enabled(true);

    const float lap = test::loop_length(path);
    float fastest = 0, widest = 0;
    int steps = 0;
    // Ends with a full lap or after 6000 steps of 0.02 s, so a car that gets stuck fails the first
    // check below instead of running on for ever.
    for (; steps < 6000 && driver.progress() < lap; ++steps) {
        step(world, {&car.model}, {&driver});
        fastest = std::max(fastest, car.model.speed_kmh());
        // The first 26 steps, about half a second, are not measured, so the start from rest does
        // not count towards the widest distance.
        if (steps > 25) widest = std::max(widest, driver.distance_from_path());
    }
    EXPECT_GE(driver.progress(), lap) << "a full lap within two minutes";
    EXPECT_LE(widest, road_half_width);
    EXPECT_LE(fastest, c.limit_kmh * 1.03f);
    // A limit of 80 asks for more than 72, while limits of 100 and up ask only for more than 90,
    // so a car limited to 350 need not come near that on this circuit.
    EXPECT_GT(fastest, std::min(c.limit_kmh, 100.f) * 0.9f) << "and does not dawdle";
    EXPECT_EQ(driver.path_resets(), 0);
}

INSTANTIATE_TEST_SUITE_P(PathDriver, Lapping,
                         testing::Values(LapCase{"hatchback_80", CarTuning::preset("hatchback"), 80, 5},
                                         LapCase{"truck_80", CarTuning::preset("truck"), 80, 5},
                                         LapCase{"muscle_140", CarTuning::preset("muscle"), 140, 5},
                                         LapCase{"hatchback_150", CarTuning::preset("hatchback"), 150, 5},
                                         LapCase{"muscle_220", CarTuning::preset("muscle"), 220, 5},
                                         LapCase{"sports_299", CarTuning::preset("sports"), 299, 5},
                                         LapCase{"sports_350", CarTuning::preset("sports"), 350, 5},
                                         LapCase{"truck_350", CarTuning::preset("truck"), 350, 5},
                                         LapCase{"sports_350_sparse_points", CarTuning::preset("sports"), 350, 30},
                                         LapCase{"hatchback_80_sparse_points", CarTuning::preset("hatchback"), 80, 30}),
                         test::CaseLabel());

TEST(PathDriver, SlowsDownAtOnceWhenItsLimitDrops) {
    PhysicsWorld world;
    test::add_ground(world);
    TestCar car(world, CarTuning::preset("sports"), {-150, 0, -6});
    PathDriver driver(car.model, circuit(), 1);
    driver.set_max_speed_kmh(299);
    driver.set_enabled(true);
    while (car.model.speed_kmh() < 110) step(world, {&car.model}, {&driver});
    driver.set_max_speed_kmh(80);
    // Allows 3 seconds for slowing from at least 110. After that the car has to stay within 3
    // percent of the new limit on each of the next 500 steps, corners included.
    for (int i = 0; i < 150; ++i) step(world, {&car.model}, {&driver});
    for (int i = 0; i < 500; ++i) {
        step(world, {&car.model}, {&driver});
        ASSERT_LE(car.model.speed_kmh(), 80 * 1.03f) << "step " << i;
        ASSERT_LE(driver.distance_from_path(), road_half_width);
    }
}

TEST(PathDriver, KeepsToTheCarsOwnTopSpeedWhenThatIsLower) {
    PhysicsWorld world;
    test::add_ground(world);
    TestCar car(world, CarTuning::preset("sports"), {-150, 0, -6});
    // The car's own limit of 90 is far below the driver's 350, so a driver that looked only at its
    // own figure would break the upper bound. The lower bound shows that the car did get close to
    // 90.
    car.model.set_max_speed_kmh(90);
    PathDriver driver(car.model, circuit(), 1);
    driver.set_max_speed_kmh(350);
    driver.set_enabled(true);
    float fastest = 0;
    for (int i = 0; i < 1500; ++i) {
        step(world, {&car.model}, {&driver});
        fastest = std::max(fastest, car.model.speed_kmh());
    }
    EXPECT_LE(fastest, 90 * 1.03f);
    EXPECT_GT(fastest, 80);
}

TEST(PathDriver, SwitchedOffItLeavesTheInputsAlone) {
    PhysicsWorld world;
    test::add_ground(world);
    TestCar car(world, CarTuning::preset("hatchback"), {-150, 0, -6});
    PathDriver driver(car.model, circuit(), 1);
    car.model.set_handbrake(1);
    car.model.set_steer(-0.4f);
    // The driver is stepped along with the car but has not been switched on, so it has to leave
    // the handbrake, steering and throttle as they were set.
    for (int i = 0; i < 50; ++i) step(world, {&car.model}, {&driver});
    EXPECT_EQ(car.model.handbrake(), 1);
    EXPECT_EQ(car.model.steer(), -0.4f);
    EXPECT_EQ(car.model.throttle(), 0);

    driver.set_enabled(true);
    // A single step is enough: the driver writes its inputs in the very first update after it is
    // switched on.
    step(world, {&car.model}, {&driver});
    EXPECT_EQ(car.model.handbrake(), 0) << "switched on, it releases the car and drives";
    EXPECT_GT(car.model.throttle(), 0);

    driver.set_enabled(false);
    // Set after switching off, to a value of the test's own, so that a throttle left over from the
    // driver cannot pass for it.
    car.model.set_throttle(0.2f);
    step(world, {&car.model}, {&driver});
    EXPECT_EQ(car.model.throttle(), 0.2f);
}

TEST(PathDriver, HeadsForItsFirstPointAndOnRoundTheLoop) {
    PhysicsWorld world;
    test::add_ground(world);
    const std::vector<Vec3> path = circuit();
    // Start half way up the left side, heading for the point at the top of it.
    const int first = 8;
    // Two points before the target, about 10 m at this spacing, and 3 m to the side, so the driver
    // also has to find its way back to the path.
    TestCar car(world, CarTuning::preset("hatchback"), path[first - 2] + Vec3(3, 0, 0));
    PathDriver driver(car.model, path, first);
    EXPECT_EQ(driver.target_point(), first);
    driver.set_enabled(true);
    for (int i = 0; i < 300; ++i) step(world, {&car.model}, {&driver});
    // The index cannot have wrapped: the loop has about 168 points, and 6 seconds are far too
    // short to get round it.
    EXPECT_GT(driver.target_point(), first);
    EXPECT_GT(driver.progress(), 40);
    EXPECT_GT(car.model.position().z, path[first].z);
}

TEST(PathDriver, ABadPathOrStartPointIsReported) {
    PhysicsWorld world;
    TestCar car(world, CarTuning::preset("hatchback"), {0, 0, 0});
    // Taking the lines also removes them, so this call clears what came before and each count
    // below sees only the messages since the last one.
    take_log_lines();
    PathDriver idle(car.model, {{0, 0, 0}}, 0);
    EXPECT_EQ(take_log_lines().size(), 1u);
    // A single point is no loop to follow, and switching the driver on does not change that: the
    // update must still leave the throttle at 0.3.
    idle.set_enabled(true);
    car.model.set_throttle(0.3f);
    idle.fixed_update(test::step_seconds);
    EXPECT_EQ(car.model.throttle(), 0.3f) << "an idle driver touches nothing";

    const std::vector<Vec3> path = circuit();
    // A start point past the end is logged and wrapped round the loop, so size + 2 becomes 2.
    PathDriver driver(car.model, path, static_cast<int>(path.size()) + 2);
    EXPECT_EQ(take_log_lines().size(), 1u);
    EXPECT_EQ(driver.target_point(), 2);
    // A negative limit is logged too, and the driver is left with the car's own top speed.
    driver.set_max_speed_kmh(-10);
    EXPECT_EQ(take_log_lines().size(), 1u);
    EXPECT_EQ(driver.max_speed_kmh(), car.model.max_speed_kmh());
}

// Drives until the car has gone some way round the loop, or time is up.
bool gets_going(PhysicsWorld& world, TestCar& car, PathDriver& driver, float metres, int max_steps) {
    // Measured from the progress at the call, so only distance gained while this loop runs counts.
    const float start = driver.progress();
    for (int i = 0; i < max_steps; ++i) {
        step(world, {&car.model}, {&driver});
        // Distance alone is not enough: the car must also be back on the road at that moment.
        if (driver.progress() - start > metres && driver.distance_from_path() < road_half_width) return true;
    }
    return false;
}

TEST(PathDriver, BacksAwayFromAWallItHasDrivenInto) {
    PhysicsWorld world;
    test::add_ground(world);
    const std::vector<Vec3> path = circuit();
    // Across the left side of the circuit, nose to a wall just outside it.
    test::add_wall(world, {-156, 1, 0}, {0.5f, 1, 20});
    // A heading of 270 points the car along -x. The near face of the wall is at x = -155.5, just
    // 2.5 m from the centre of the car, so it cannot turn onto the path without backing up.
    TestCar car(world, CarTuning::preset("hatchback"), {-153, 0, 0}, 270);
    PathDriver driver(car.model, path, 1);
    driver.set_enabled(true);
    EXPECT_TRUE(gets_going(world, car, driver, 60, 1500));
    EXPECT_EQ(driver.path_resets(), 0) << "reversing was enough";
}

TEST(PathDriver, PutsItselfBackOnThePathWhenBoxedIn) {
    PhysicsWorld world;
    test::add_ground(world);
    const std::vector<Vec3> path = circuit();
    // A pen beside the left side of the circuit, the car inside it.
    const Vec3 pen(-175, 0, 0);
    // Inside, the four walls leave 6 m by 9 m, from x = -178 to -172. The path is at x = -150, so
    // reversing cannot bring the car there.
    test::add_wall(world, pen + Vec3(0, 1, 5), {4, 1, 0.5f});
    test::add_wall(world, pen + Vec3(0, 1, -5), {4, 1, 0.5f});
    test::add_wall(world, pen + Vec3(3.5f, 1, 0), {0.5f, 1, 5});
    test::add_wall(world, pen + Vec3(-3.5f, 1, 0), {0.5f, 1, 5});
    TestCar car(world, CarTuning::preset("hatchback"), pen, 0);
    PathDriver driver(car.model, path, 1);
    driver.set_enabled(true);
    // 50 seconds instead of the 30 for the single wall, since the car cannot leave the pen until
    // the driver resets it.
    EXPECT_TRUE(gets_going(world, car, driver, 60, 2500));
    EXPECT_EQ(driver.path_resets(), 1);
}

TEST(PathDriver, RightsItsOverturnedCarOntoThePath) {
    PhysicsWorld world;
    test::add_ground(world);
    const std::vector<Vec3> path = circuit();
    TestCar car(world, CarTuning::preset("muscle"), {-150, 0, 0});
    // Rolled by 180 and raised by 2, so the car comes down on its roof and cannot drive at all.
    world.set_transform(car.body, {-150, 2, 0}, glm::angleAxis(glm::radians(180.f), Vec3(0, 0, 1)), true);
    PathDriver driver(car.model, path, 1);
    driver.set_enabled(true);
    EXPECT_TRUE(gets_going(world, car, driver, 60, 1000));
    // Exactly one: the reset has to leave the car upright and able to drive, or another would
    // follow.
    EXPECT_EQ(driver.path_resets(), 1);
}

}  // namespace
}  // namespace velkaro
