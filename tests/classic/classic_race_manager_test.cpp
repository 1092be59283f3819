// The classic race as a game: every car gets one line of the standings from
// the trackers' ranks, and the lap display's result ends the game with the
// finishing place; only first place wins.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine.hpp"
#include "racing/classic_race_manager.hpp"
#include "racing/player_pos_gui.hpp"
#include "scene/car_status.hpp"
#include "scene/game_manager.hpp"
#include "scene/vehicle_level_script.hpp"
#include "state/tags.hpp"
#include "support/fresh_run.hpp"

namespace velkaro::test {
namespace {

struct RankCase {
    std::vector<int> ranks;   // the player's first, then the computer cars'
    std::vector<int> places;  // one place each, none shared
};

class PlacesByRank : public ::testing::TestWithParam<RankCase> {};

TEST_P(PlacesByRank, EveryCarHasItsOwnPlaceAndEqualRanksKeepGridOrder) {
    EXPECT_EQ(Classic_Race_Manager::places_by_rank(GetParam().ranks), GetParam().places);
}

INSTANTIATE_TEST_SUITE_P(Table, PlacesByRank,
                         ::testing::Values(RankCase{{0, 1, 2, 3}, {0, 1, 2, 3}}, RankCase{{3, 0, 2, 1}, {3, 0, 2, 1}},
                                           // Two cars level on the same sensor both count as ahead of nobody.
                                           RankCase{{1, 0, 0, 3}, {2, 0, 1, 3}}, RankCase{{0, 0, 0, 0}, {0, 1, 2, 3}},
                                           RankCase{{0}, {0}}),
                         [](const auto& instance) { return "case_" + std::to_string(instance.index); });

struct FinishCase {
    int positionfinished;  // what the lap display sends
    int place;
    bool won;
};

class ClassicRaceEnd : public FreshRun, public ::testing::WithParamInterface<FinishCase> {
protected:
    ClassicRaceEnd() {
        GameObject* gui = engine.create_object("Canvas");
        gui->set_tag(tags::ingamegui);
        arbiter = gui->add_component<GameManager>();
        GameObject* level = engine.create_object("Classic Level");
        level->set_tag(tags::car_level);
        level->add_component<Vehicle_LevelScript>()->how_Many_Laps = 3;
        GameObject* car = engine.create_object("Player Car");
        status = car->add_component<CarStatus>();
        status->_is_Player_Car = true;
        race = engine.create_object("Classic Race")->add_component<Classic_Race_Manager>();
        race->player_tracker = car->add_component<player_pos_gui>();
        for (int i = 0; i < 3; ++i) race->computer_trackers.emplace_back();
        engine.tick(1.f / 60);
    }
    Engine engine{std::filesystem::temp_directory_path()};
    GameManager* arbiter;
    CarStatus* status;
    Classic_Race_Manager* race;
};

TEST_P(ClassicRaceEnd, TheLapDisplaysResultEndsTheGameWithThePlace) {
    const FinishCase c = GetParam();
    engine.broadcast_message(race->object(), "RaceFinished", c.positionfinished);
    EXPECT_EQ(race->place_finished, c.place);
    EXPECT_EQ(status->car_Position, c.place);
    EXPECT_TRUE(arbiter->game_end_called);
    EXPECT_EQ(arbiter->is_game_status, c.won);
}

INSTANTIATE_TEST_SUITE_P(Table, ClassicRaceEnd,
                         ::testing::Values(FinishCase{2, 0, true}, FinishCase{3, 1, false}, FinishCase{5, 3, false},
                                           // More than the field can count stays on the last place.
                                           FinishCase{9, 3, false}),
                         [](const auto& instance) {
                             return "sent_" + std::to_string(instance.param.positionfinished);
                         });

}  // namespace
}  // namespace velkaro::test
