// Race standings: laps, the end of the race, places and their tie-break,
// and the computer cars' speed limits.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "circuit_world.hpp"

namespace velkaro::test {
namespace {

using ::testing::ElementsAre;

// Checks the chain from a waypoint report to everything the standings manager changes: laps and
// progress, the order of the field, the lap and name texts, the end message and the computer cars'
// speed limits. Each test builds a circuit, adds its cars and then reports waypoints by hand. The
// first accepted report sets the race up from the level record and the cars present at that time,
// so cars have to be added before it. Tests that write carPositions directly make one report first
// for the same reason.
class Standings : public CircuitWorld {};

TEST_F(Standings, TenWaypointsAndTwoLapsEndTheRaceForThePlayer) {
    build(1, 2);
    add_player();
    add_computer_car(1);
    // Ten waypoints are numbered 0 to 9, and this field holds the last number rather than the
    // count.
    ASSERT_EQ(manager->total_WayPoints, 9);

    pass_all(player, 1, 9);
    EXPECT_EQ(manager->carPositions[0], 9);
    EXPECT_EQ(manager->laps[0], 0);
    pass(player, 0);  // across the start: lap 1 done, the second on
    EXPECT_EQ(manager->laps[0], 1);
    EXPECT_EQ(manager->carPositions[0], 9);
    EXPECT_EQ(gui->current_Lap->text, "2/2");
    EXPECT_EQ(gui->total_Laps->text, "2");
    EXPECT_TRUE(results->heard.empty());

    pass_all(player, 1, 9);
    EXPECT_EQ(manager->carPositions[0], 18);
    // The lap ends on whatever report follows waypoint 9, so skipping 0 is allowed. Progress
    // becomes 2 x 9 + 1 = 19, and with two laps done the race is over.
    pass(player, 1);
    EXPECT_EQ(manager->laps[0], 2);
    EXPECT_EQ(manager->carPositions[0], 19);
    EXPECT_EQ(gui->current_Lap->text, "2/2");
    EXPECT_THAT(results->heard, ElementsAre("game_is_ended true"));  // first place
}

TEST_F(Standings, FinishingBehindAComputerCarLoses) {
    build(1, 1);
    add_player();
    CarStatus* rival = add_computer_car(1);
    pass_all(rival, 1, 9);
    pass(rival, 0);
    // The rival now stands at 1 x 9 + 1 = 10, and the player will finish at 9. The rival
    // completing its lap sends no message; only the player's finish does.
    pass(rival, 1);
    pass_all(player, 1, 9);
    pass(player, 0);
    // Places count from 0, so 1 is second place and a loss.
    EXPECT_EQ(player->car_Position, 1);
    EXPECT_THAT(results->heard, ElementsAre("game_is_ended false"));
}

TEST_F(Standings, EnteringTheLastWaypointAgainCountsALapEachTime) {
    build(0, 5);
    add_player();
    pass_all(player, 1, 9);
    // The previous report was already 9, so repeating it ends a lap. Progress becomes 1 x 9 + 9 =
    // 18, and another 9 would count again.
    pass(player, 9);
    EXPECT_EQ(manager->laps[0], 1);
    EXPECT_EQ(manager->carPositions[0], 18);
    pass(player, 9);
    EXPECT_EQ(manager->laps[0], 2);
}

TEST_F(Standings, ACarThatMissesTheLastWaypointNeverCompletesALap) {
    build(0, 1);
    add_player();
    // The report before each return to 0 is 8, not 9, so the lap rule is never met however many
    // rounds are driven.
    for (int round = 0; round < 3; ++round) pass_all(player, 0, 8);
    EXPECT_EQ(manager->laps[0], 0);
    EXPECT_TRUE(results->heard.empty());
}

TEST_F(Standings, NoLapsToRunMeansTheLapRuleNeverEndsTheRace) {
    build(0, 0);
    add_player();
    // Laps are counted when waypoint 1 follows 9 at the start of the second and third rounds, and
    // the report of 0 below makes the third.
    for (int round = 0; round < 3; ++round) pass_all(player, 1, 9);
    pass(player, 0);
    EXPECT_EQ(manager->laps[0], 3);
    EXPECT_TRUE(results->heard.empty());
}

TEST_F(Standings, AComputerCarsLapRefreshesTheDisplayWithThePlayersCount) {
    build(1, 3);
    add_player();
    CarStatus* rival = add_computer_car(1);
    // A marker text, so that the check below proves the rival's lap rewrote the display.
    gui->current_Lap->text = "-";
    pass_all(rival, 1, 9);
    pass(rival, 0);
    EXPECT_EQ(manager->laps[1], 1);
    EXPECT_EQ(gui->current_Lap->text, "1/3");  // the player is still on the first
    EXPECT_TRUE(results->heard.empty());
}

TEST_F(Standings, AtTheStartTheLeaderTakesFirstAndEveryOtherDriverKeepsOneLine) {
    build(3, 2);
    add_player();
    CarStatus* first = add_computer_car(1);
    add_computer_car(2);
    add_computer_car(3);
    pass(first, 1);
    // The rest of the field stands as on the grid: each driver named once.
    EXPECT_EQ(line(0), "Rival_1");
    EXPECT_EQ(line(1), "You");
    EXPECT_EQ(line(2), "Rival_2");
    EXPECT_EQ(line(3), "Rival_3");
    // Place 1, counted from 0, agrees with the second line above.
    EXPECT_EQ(player->car_Position, 1);
}

TEST_F(Standings, ACarThatDrawsLevelDoesNotPassTheOneThatGotThereFirst) {
    build(2, 2);
    add_player();
    CarStatus* one = add_computer_car(1);
    CarStatus* two = add_computer_car(2);
    pass_all(one, 1, 5);
    pass_all(two, 1, 5);
    // The player stops at 3, behind both rivals at 5. Of those two, the first to get there keeps
    // the higher line until the other reaches 6.
    pass_all(player, 1, 3);
    EXPECT_EQ(line(0), "Rival_1");
    EXPECT_EQ(line(1), "Rival_2");
    EXPECT_EQ(line(2), "You");
    EXPECT_EQ(player->car_Position, 2);
    pass(two, 6);
    EXPECT_EQ(line(0), "Rival_2") << "one waypoint further passes";
    EXPECT_EQ(line(1), "Rival_1");
}

TEST_F(Standings, TheGridIsNamedBeforeTheFirstWaypoint) {
    build(2, 1);
    add_player();
    add_computer_car(1);
    add_computer_car(2);
    // The tick inside build() ran before any car existed, so another one is needed for the grid to
    // be named without a report.
    engine.tick(1.f / 60);
    EXPECT_EQ(line(0), "You");
    EXPECT_EQ(line(1), "Rival_1");
    EXPECT_EQ(line(2), "Rival_2");
}

TEST_F(Standings, TheLapShownNeverPassesTheRacesLaps) {
    build(0, 1);
    add_player();
    pass_all(player, 1, 9);
    pass(player, 0);
    EXPECT_THAT(results->heard, ElementsAre("game_is_ended true"));
    // Driving on after the finish.
    for (int round = 0; round < 2; ++round) {
        // Each round adds one lap, giving three in all. The count goes on past the finish while
        // the shown lap is held at the race's single lap.
        pass_all(player, 1, 9);
        pass(player, 0);
    }
    EXPECT_EQ(manager->laps[0], 3);
    EXPECT_EQ(gui->current_Lap->text, "1/1");
    EXPECT_EQ(gui->total_Laps->text, "1");
}

TEST_F(Standings, TheSortOrdersProgressFromLargestToSmallest) {
    build(3, 2);
    add_player();
    for (int i = 1; i <= 3; ++i) add_computer_car(i);
    pass(player, 1);  // the race is set up
    // Indexed by car number, so car 1 leads with 9, then car 3 with 6, the player with 4 and car 2
    // with 1.
    manager->carPositions = {4, 9, 1, 6};
    manager->calculateCarPositions();
    EXPECT_THAT(manager->sorted_CarPosition, ElementsAre(9, 6, 4, 1));
    EXPECT_EQ(line(0), "Rival_1");
    EXPECT_EQ(line(1), "Rival_3");
    EXPECT_EQ(line(2), "You");
    EXPECT_EQ(line(3), "Rival_2");
    EXPECT_EQ(player->car_Position, 2);
}

TEST_F(Standings, AReportWithoutALevelIsIgnored) {
    build(0, 2);
    add_player();
    engine.destroy(engine.find_with_tag("Car_Level"));
    engine.tick(1.f / 60);
    pass(player, 3);
    // Setting up a race needs the level record, so the lists were never even sized.
    EXPECT_TRUE(manager->carPositions.empty());
}

TEST_F(Standings, ANewLevelCopyStartsANewRaceWithClearedCounts) {
    build(0, 2);
    add_player();
    pass_all(player, 1, 9);
    pass(player, 0);
    ASSERT_EQ(manager->laps[0], 1);
    engine.destroy(engine.find_with_tag("Car_Level"));
    engine.tick(1.f / 60);
    GameObject* next = engine.create_object("Next_Level");
    next->set_tag("Car_Level");
    // Two entries and the player give the three cars expected below. The new record alone triggers
    // the restart; the player's car stays the same.
    next->add_component<Vehicle_LevelScript>()->How_Many_AICars = {1, 1};
    pass(player, 2);
    EXPECT_EQ(manager->total_Cars, 3);
    EXPECT_THAT(manager->laps, ElementsAre(0, 0, 0));
    // The finished lap is forgotten: waypoint 2 counts as 0 x 9 + 2, not as 11.
    EXPECT_THAT(manager->carPositions, ElementsAre(2, 0, 0));
}

TEST_F(Standings, OnlyCarsAreReported) {
    build(0, 2);
    add_player();
    // The tag decides what is a car; the car still has its CarStatus component.
    player->object().set_tag("Untagged");
    pass(player, 4);
    EXPECT_TRUE(manager->carPositions.empty());
}

TEST_F(Standings, ASwitchedOffStandingsComponentHearsNothing) {
    build(0, 2);
    add_player();
    manager->object().set_active(false);
    pass(player, 4);
    EXPECT_TRUE(manager->carPositions.empty());
    manager->object().set_active(true);
    pass(player, 4);
    // The report sent while switched off is not made up for later. The next one starts the race
    // and counts as usual.
    EXPECT_THAT(manager->carPositions, ElementsAre(4));
}

TEST_F(Standings, ACarNumberOutsideTheRaceIsLeftOut) {
    build(1, 2);
    add_player();
    CarStatus* stray = add_computer_car(5);
    pass(stray, 3);
    // The report still sets up the race, which is why there are two zeros here rather than an
    // empty list. Only the stray's own count is dropped.
    EXPECT_THAT(manager->carPositions, ElementsAre(0, 0));
}

TEST_F(Standings, CarsThatArriveAfterTheFirstReportGetNoPlace) {
    build(1, 2);
    add_player();
    pass(player, 1);
    // The level record already allows for two cars, so car 1 has a counter. Its name is missing
    // from the field taken at the first report, which is why 6 against 1 does not move it up.
    CarStatus* late = add_computer_car(1);
    pass_all(late, 1, 6);
    EXPECT_EQ(manager->carPositions[1], 6);  // still counted
    EXPECT_EQ(line(0), "You");               // but never placed
}

struct LeadCase {
    int computer_car;  // progress, the player at 30
    float limit;       // 0: a random limit
};

class SpeedLimits : public CircuitWorld, public ::testing::WithParamInterface<LeadCase> {};

TEST_P(SpeedLimits, TheLimitFollowsTheLeadOverThePlayer) {
    build(1, 2);
    add_player();
    CarStatus* rival = add_computer_car(1);
    pass(player, 1);  // the race is set up
    manager->carPositions = {30, GetParam().computer_car};
    // Repeated so that a fixed limit is seen to hold and a random one has several chances to leave
    // its range.
    for (int update = 0; update < 20; ++update) {
        manager->Control_AI_Speed();
        if (GetParam().limit > 0.f) {
            EXPECT_EQ(limit(rival), GetParam().limit);
        } else {
            EXPECT_GE(limit(rival), 150.f);
            EXPECT_LE(limit(rival), 299.f);
            EXPECT_EQ(limit(rival), std::floor(limit(rival)));
        }
    }
}

// With the player at 30 the leads are 36 and 35 for a limit of 80, 34 and 2 for 140, 1 to -19 for
// a random limit, and -20 and -30 for 350. The pairs sit on both sides of each border.
INSTANTIATE_TEST_SUITE_P(Table, SpeedLimits,
                         ::testing::Values(LeadCase{66, 80}, LeadCase{65, 80}, LeadCase{64, 140}, LeadCase{32, 140},
                                           LeadCase{31, 0}, LeadCase{30, 0}, LeadCase{11, 0}, LeadCase{10, 350},
                                           LeadCase{0, 350}));

TEST_F(Standings, CloseRacesDrawAFreshLimitEachUpdate) {
    std::vector<float> drawn;
    for (int i = 0; i < 40; ++i) drawn.push_back(WayPointManager::speed_limit_for(0));
    // Sorting comes first because std::unique drops only equal neighbours. More than five
    // different values in 40 draws is enough to rule out a fixed limit.
    std::sort(drawn.begin(), drawn.end());
    EXPECT_GT(std::unique(drawn.begin(), drawn.end()) - drawn.begin(), 5);
}

TEST_F(Standings, EveryReportSetsTheComputerCarsLimits) {
    build(2, 2);
    add_player();
    CarStatus* one = add_computer_car(1);
    CarStatus* two = add_computer_car(2);
    pass_all(one, 1, 9);
    pass(one, 0);
    pass_all(one, 1, 5);  // 14 ahead of a player at 0
    EXPECT_EQ(limit(one), 140.f);
    pass_all(player, 1, 9);
    pass(player, 0);
    pass_all(player, 1, 9);
    pass(player, 0);
    // Two laps and waypoint 3 make 2 x 9 + 3 = 21, so car 2 trails by more than the 20 that brings
    // the highest limit. It never reported itself; the player's reports set its limit.
    pass_all(player, 1, 3);  // the player at 30, car 2 still at 0
    EXPECT_EQ(limit(two), 350.f);
}

}  // namespace
}  // namespace velkaro::test
