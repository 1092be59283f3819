// The headless race computes the same race however fast it runs: the finish
// time of every car on the grid stays within a hair of what it was before
// the driver's planning and the wheels' rays were made cheaper. A change to
// how cars drive moves these figures by seconds.
#include <gtest/gtest.h>

#include <vector>

#include "app/race_bench.hpp"
#include "test_track_fixture.hpp"

namespace velkaro {
namespace {

using RaceResults = test::TestTrack;

// Within this share of the measured time: a bend a few centimetres sooner
// shifts a finish by tenths of a second over a few laps, not by seconds.
constexpr double tolerance_share = 0.015;

struct Measured {
    int cars;
    int laps;
    std::vector<double> finish_seconds;  // in grid order
};

const Measured grids[] = {
    // The scene's own grid: the player's car, two quick ones and a gentler one. (The third car's
    // time moved from 190.22 when the ground's collider shrank from tens of kilometres to the
    // drawn ground: its contact there is computed on a triangle of sane size.)
    {4, 3, {138.80, 139.02, 195.66, 168.68}},
    // The same with copies of the last car racing in a pack behind.
    {12, 2, {93.74, 93.96, 133.26, 114.50, 114.48, 114.48, 114.46, 114.44, 114.44, 114.44, 114.40, 114.38}},
};

TEST_F(RaceResults, EveryCarFinishesWhenItDidBefore) {
    for (const Measured& grid : grids) {
        SCOPED_TRACE(testing::Message() << grid.cars << " cars, " << grid.laps << " laps");
        const RaceTiming t = race_cars(engine, grid.cars, grid.laps);
        ASSERT_TRUE(t.finished);
        ASSERT_EQ(t.finish_seconds.size(), grid.finish_seconds.size());
        for (size_t i = 0; i < grid.finish_seconds.size(); ++i)
            EXPECT_NEAR(t.finish_seconds[i], grid.finish_seconds[i], grid.finish_seconds[i] * tolerance_share)
                << "car " << i;
    }
}

TEST_F(RaceResults, TheRaceEndsWithTheLastCarHome) {
    const RaceTiming t = race_cars(engine, 4, 1);
    ASSERT_TRUE(t.finished);
    ASSERT_EQ(t.finish_seconds.size(), 4u);
    double last = 0;
    for (double s : t.finish_seconds) {
        EXPECT_GT(s, 0.0);
        last = std::max(last, s);
    }
    EXPECT_NEAR(t.simulated_seconds, last, 1e-6);
}

}  // namespace
}  // namespace velkaro
