/*
 * Checks how a car's nitro tank drains, runs dry and refills. Two cars driven alike compare
 * boosting with not boosting, while the parameterized test takes a single step to see what happens
 * to the level on the grid and in the race. The model learns whether the race has begun through a
 * hook, which the last test leaves out.
 */
#include <gtest/gtest.h>

#include "vehicle_track.hpp"

namespace velkaro {
namespace {

using test::step;
using test::TestCar;

TEST(CarNitro, DrainsWhileUsedBoostsAndStopsWhenEmpty) {
    PhysicsWorld world;
    test::add_ground(world);
    const CarTuning tuning = CarTuning::preset("hatchback");
    TestCar plain(world, tuning, {-10, 0, 0});
    TestCar boosted(world, tuning, {10, 0, 0});
    plain.model.set_throttle(1);
    boosted.model.set_throttle(1);
    boosted.model.set_nitro(true);
    // 150 steps of 0.02 s make 3 seconds, hence the 3 in the expected drain below.
    for (int i = 0; i < 150; ++i) step(world, {&plain.model, &boosted.model});
    EXPECT_TRUE(boosted.model.is_using_nitro());
    EXPECT_FALSE(plain.model.is_using_nitro());
    EXPECT_NEAR(boosted.model.nitro_level(), 100 - 3 * tuning.nitro_drain_per_second, 1);
    EXPECT_EQ(plain.model.nitro_level(), 100);
    EXPECT_GT(boosted.model.speed_kmh(), plain.model.speed_kmh() + 5);

    // At the hatchback's 20 units a second, 6 seconds would use 120, more than the 100 in the
    // tank, so the level has to stop at exactly 0.
    for (int i = 0; i < 150; ++i) step(world, {&plain.model, &boosted.model});
    EXPECT_EQ(boosted.model.nitro_level(), 0);
    EXPECT_FALSE(boosted.model.is_using_nitro()) << "an empty tank gives nothing";
}

struct RefillCase {
    const char* label;
    bool race_begun;
    bool using_nitro;
    float level_after;  // starting from 30, after one step
};

void PrintTo(const RefillCase& c, std::ostream* os) { *os << c.label; }

class NitroBeforeTheRace : public testing::TestWithParam<RefillCase> {};

TEST_P(NitroBeforeTheRace, IsKeptFullOnlyWhileNotInUse) {
    const RefillCase& c = GetParam();
    PhysicsWorld world;
    test::add_ground(world);
    TestCar car(world, CarTuning::preset("hatchback"), {0, 0, 0});
    bool race_begun = c.race_begun;
    // The hook reads the local by reference, so that variable has to be alive for each step that
    // calls it.
    car.model.set_race_begun_hook([&race_begun] { return race_begun; });
    car.model.set_nitro(c.using_nitro);
    car.model.set_nitro_level(30);
    step(world, {&car.model});
    // One boosting step takes 20 * 0.02 = 0.4, so 30 becomes 29.6 on the grid as well as in the
    // race.
    EXPECT_NEAR(car.model.nitro_level(), c.level_after, 0.01f);
    EXPECT_EQ(car.model.is_using_nitro(), c.using_nitro);
}

INSTANTIATE_TEST_SUITE_P(CarNitro, NitroBeforeTheRace,
                         testing::Values(RefillCase{"on_grid_idle", false, false, 100},
                                         RefillCase{"on_grid_boosting", false, true, 30 - 20 * test::step_seconds},
                                         RefillCase{"racing_idle", true, false, 30},
                                         RefillCase{"racing_boosting", true, true, 30 - 20 * test::step_seconds}),
                         test::CaseLabel());

TEST(CarNitro, WithoutAHookTheRaceCountsAsBegun) {
    PhysicsWorld world;
    test::add_ground(world);
    TestCar car(world, CarTuning::preset("hatchback"), {0, 0, 0});
    car.model.set_nitro_level(30);
    step(world, {&car.model});
    // A car held to be on the grid would have been filled to 100 here.
    EXPECT_EQ(car.model.nitro_level(), 30);
}

}  // namespace
}  // namespace velkaro
