// The standings of a race on their own: progress and laps, the lap rule,
// and the order of the field with each car once.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "racing/race_standings.hpp"

namespace velkaro {
namespace {

using ::testing::ElementsAre;

// A circuit of ten waypoints: the last one is 9.
RaceStandings three_cars() {
    RaceStandings s;
    // The second number is the last waypoint's index, not the count: 9 means waypoints 0 to 9.
    s.start(3, 9);
    return s;
}

void pass_all(RaceStandings& s, int car, int from, int to) {
    // The answer of pass() is dropped here, so a test that cares about a finished lap makes that
    // report itself.
    for (int w = from; w <= to; ++w) s.pass(car, w);
}

TEST(RaceStandings, TheFieldStandsInGridOrderUntilTheFirstReport) {
    const RaceStandings s = three_cars();
    EXPECT_THAT(s.order(), ElementsAre(0, 1, 2));
    EXPECT_THAT(s.all_progress(), ElementsAre(0, 0, 0));
    EXPECT_EQ(s.place_of(2), 2);
}

TEST(RaceStandings, ALapIsDoneOnTheReportAfterTheLastWaypoint) {
    RaceStandings s = three_cars();
    pass_all(s, 0, 1, 9);
    EXPECT_EQ(s.laps(0), 0);
    EXPECT_EQ(s.progress(0), 9);
    // Progress is laps times the last waypoint plus the waypoint reported. Crossing the start
    // gives 1 x 9 + 0 = 9, the same as before it, and waypoint 1 then gives 10.
    EXPECT_TRUE(s.pass(0, 0));
    EXPECT_EQ(s.laps(0), 1);
    EXPECT_EQ(s.progress(0), 9);
    EXPECT_FALSE(s.pass(0, 1));
    EXPECT_EQ(s.progress(0), 10);
}

TEST(RaceStandings, TheLastWaypointEnteredTwiceCountsALap) {
    RaceStandings s = three_cars();
    pass_all(s, 1, 1, 9);
    // The lap rule looks at the car's previous report. It was 9, so the next report ends a lap
    // even when it is 9 again, and progress jumps to 1 x 9 + 9 = 18.
    EXPECT_TRUE(s.pass(1, 9));
    EXPECT_EQ(s.laps(1), 1);
    EXPECT_EQ(s.progress(1), 18);
}

TEST(RaceStandings, EachCarHoldsOnePlaceAndDrawingLevelDoesNotPass) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> reports;  // (car, waypoint)
        std::vector<int> order;
    };
    // In the last case car 2 leads with 3, car 1 reaches 1 and moves ahead of car 0, and car 0
    // then draws level at 1 but stays behind.
    const Case cases[] = {
        {"the leader away, the rest as on the grid", {{2, 1}}, {2, 0, 1}},
        {"level with the car ahead stays behind it", {{1, 1}, {0, 1}}, {1, 0, 2}},
        {"one further passes", {{1, 1}, {0, 1}, {0, 2}}, {0, 1, 2}},
        {"back markers keep their order too", {{2, 3}, {1, 1}, {0, 1}}, {2, 1, 0}},
    };
    for (const Case& c : cases) {
        RaceStandings s = three_cars();
        for (const auto& [car, waypoint] : c.reports) s.pass(car, waypoint);
        EXPECT_EQ(s.order(), c.order) << c.name;
        // place_of() must be the inverse of order(), counting places from 0.
        for (int place = 0; place < 3; ++place) EXPECT_EQ(s.place_of(c.order[size_t(place)]), place) << c.name;
    }
}

TEST(RaceStandings, ProgressSortsFromLargestToSmallest) {
    RaceStandings s;
    s.start(4, 9);
    s.adopt({0, 0, 0, 0}, {4, 9, 1, 6});
    EXPECT_THAT(s.sorted_progress(), ElementsAre(9, 6, 4, 1));
    EXPECT_THAT(s.order(), ElementsAre(1, 3, 0, 2));
    // Car 0 is the player: car 1 leads by 9 - 4 = 5, while car 2 is at 1 - 4 = -3.
    EXPECT_EQ(s.lead_over_player(1), 5);
    EXPECT_EQ(s.lead_over_player(2), -3);
}

TEST(RaceStandings, CarsOutsideTheRaceAreLeftOut) {
    RaceStandings s = three_cars();
    // Cars are numbered 0 to 2, so 3 is the first number past the end. Such a report finishes no
    // lap and changes no count.
    EXPECT_FALSE(s.pass(3, 1));
    EXPECT_FALSE(s.pass(-1, 1));
    EXPECT_THAT(s.all_progress(), ElementsAre(0, 0, 0));
    EXPECT_EQ(s.place_of(5), -1);
}

}  // namespace
}  // namespace velkaro
