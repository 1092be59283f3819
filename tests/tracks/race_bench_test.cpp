// The headless race: every car, the player's too, drives itself round the
// test circuit until all have covered their laps, and the run reports how
// fast that went.
#include <gtest/gtest.h>

#include <iostream>
#include <regex>
#include <sstream>
#include <string>

#include "app/race_bench.hpp"
#include "platform/cars/ai_driver_component.hpp"
#include "test_track_fixture.hpp"

namespace velkaro {
namespace {

using RaceBench = test::TestTrack;

TEST_F(RaceBench, LinesUpTheWantedNumberOfCarsAllDrivingThemselves) {
    for (int wanted : {1, 4, 6}) {
        SCOPED_TRACE(wanted);
        const auto cars = line_up_race(engine, wanted);
        ASSERT_EQ(int(cars.size()), wanted);
        EXPECT_EQ(int(engine.find_all_with_tag("car").size()), wanted);
        for (GameObject* c : cars) EXPECT_TRUE(c->get_component<AiDriverComponent>()->enabled()) << c->name();
        EXPECT_EQ(cars.front()->name(), "Player Car");
        for (size_t i = 0; i < cars.size(); ++i)
            for (size_t j = i + 1; j < cars.size(); ++j)
                EXPECT_GT(glm::distance(cars[i]->position(), cars[j]->position()), 4.f) << "no two cars overlap";
    }
}

TEST_F(RaceBench, EveryCarCoversTheLaps) {
    const RaceTiming t = race_cars(engine, 6, 2);
    EXPECT_TRUE(t.finished);
    EXPECT_EQ(t.cars, 6);
    EXPECT_EQ(t.laps, 2);
    // Two laps of about 1.7 km at racing speeds, on the 0.02 s clock.
    EXPECT_GT(t.simulated_seconds, 60.0);
    EXPECT_LT(t.simulated_seconds, 200.0);
    EXPECT_GT(t.wall_seconds, 0.0);
}

TEST_F(RaceBench, ReportsItsSpeedOnTheLastLine) {
    std::ostringstream out;
    auto* old = std::cout.rdbuf(out.rdbuf());
    const int status = run_race_bench(engine, 2, 1);
    std::cout.rdbuf(old);
    ASSERT_EQ(status, 0);
    std::istringstream lines(out.str());
    std::string last;
    for (std::string line; std::getline(lines, line);)
        if (!line.empty()) last = line;
    std::smatch m;
    ASSERT_TRUE(std::regex_match(
        last, m, std::regex(R"(race-bench: cars=2 laps=1 simulated=([0-9.]+) wall=([0-9.]+) speedup=([0-9]+))")))
        << last;
    const double simulated = std::stod(m[1]), wall = std::stod(m[2]);
    EXPECT_GT(simulated, 30.0);
    EXPECT_NEAR(std::stod(m[3]), simulated / wall, simulated / wall * 0.05 + 1);
}

TEST_F(RaceBench, NoCarsIsAFailedRun) { EXPECT_EQ(run_race_bench(engine, 0, 1), 1); }

}  // namespace
}  // namespace velkaro
