// The classic lap and standings display on a straight row of sensors: lap
// crossings both ways, progress between sensors, ranks, the rank marker, the
// lap text and the finishing count sent as "RaceFinished".
#include <gtest/gtest.h>

#include "platform/immediate_gui.hpp"

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine.hpp"
#include "platform/mesh_renderer.hpp"
#include "platform/store/prefs.hpp"
#include "platform/ui.hpp"
#include "racing/computer_car_script.hpp"
#include "racing/general_end_of_race.hpp"
#include "racing/lap_script.hpp"
#include "racing/player_pos_gui.hpp"
#include "racing/position_sensor.hpp"
#include "racing/storage.hpp"
#include "result_listener.hpp"
#include "support/fresh_run.hpp"

namespace velkaro::test {
namespace {

// Shared ground for the display tests: helpers lay sensors and add cars, and frames() lets the
// trackers work out sensor, lap and rank. Cars are placed by setting their position, so no physics
// is involved.
class ClassicDisplay : public FreshRun {
protected:
    ClassicDisplay() : engine(std::filesystem::temp_directory_path()) {}

    // Sensors numbered `first` to `last`, ten units apart along x.
    void lay_sensors(int first, int last) {
        for (int n = first; n <= last; ++n) {
            GameObject* s = engine.create_object("PositionSensor");
            // Sensor n stands at x = 10n, so the nearest sensor can be read off a car's x: 38
            // belongs to sensor 4 and 12 to sensor 1.
            s->set_position({10.f * static_cast<float>(n), 0, 0});
            s->add_component<position_sensor>()->positionnumber = n;
        }
    }
    player_pos_gui* add_player(float x) {
        GameObject* car = engine.create_object("Player_Car");
        car->set_position({x, 0, 0});
        auto* t = car->add_component<player_pos_gui>();
        // The highest sensor number, not the count: sensors 0 to 9 are ten objects.
        t->numberofpositions = 9;
        return t;
    }
    Computer_Car_Script* add_computer(const std::string& name, float x, GameObject* player) {
        GameObject* car = engine.create_object(name);
        car->set_position({x, 0, 0});
        auto* t = car->add_component<Computer_Car_Script>();
        t->numberofpositions = 9;
        t->playercar = player;
        return t;
    }
    void drive_to(RaceTracker* car, float x) {
        // The car jumps there without passing the sensors between, so the tracker sees just the
        // change from one nearest sensor to another.
        car->object().set_position({x, 0, 0});
        frames(2);  // a crossing is counted from the sensor found the frame before
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.tick(1.f / 60);
    }

    Engine engine;
};

TEST_F(ClassicDisplay, TheTrackerFindsEveryActiveSensorWhenItStarts) {
    lay_sensors(0, 9);
    engine.create_object("PositionSensor")->set_active(false);
    // Has the component but another name, and the object before it has the name but is inactive.
    // Neither may be counted, which leaves the ten laid sensors.
    engine.create_object("Other_Sensor")->add_component<position_sensor>();
    player_pos_gui* player = add_player(0);
    frames(1);
    EXPECT_EQ(player->positionobjectarray.size(), 10u);
    EXPECT_EQ(player->closest->get_component<position_sensor>()->positionnumber, 0);
    // The tracker keeps the sensor's component next to the sensor object, and the two have to
    // belong together.
    EXPECT_EQ(player->script.get(), player->closest->get_component<position_sensor>());
}

TEST_F(ClassicDisplay, LapsCountForwardCrossingsAndBackwardOnesCancelTheNext) {
    lay_sensors(0, 9);
    player_pos_gui* car = add_player(2);
    frames(2);
    // Moves one sensor at a time. Reaching sensor 9 does not yet complete the lap; the step from 9
    // to 0 does.
    for (float x = 10; x <= 90; x += 10) drive_to(car, x);
    EXPECT_EQ(car->positionn, 9);
    EXPECT_EQ(car->currentlap, 1);

    drive_to(car, 2);  // 9 -> 0: the line forwards
    EXPECT_EQ(car->currentlap, 2);
    EXPECT_EQ(car->numbergoneback, 0);

    drive_to(car, 89);  // 0 -> 9: back over the line
    EXPECT_EQ(car->numbergoneback, 1);
    EXPECT_EQ(car->currentlap, 2);

    drive_to(car, 1);  // forwards again only cancels the backward crossing
    EXPECT_EQ(car->numbergoneback, 0);
    EXPECT_EQ(car->currentlap, 2);

    // The cancelled crossing leaves nothing behind, so one more full round counts as usual and
    // brings lap 3.
    for (float x = 10; x <= 90; x += 10) drive_to(car, x);
    drive_to(car, 0);
    EXPECT_EQ(car->currentlap, 3);
}

TEST_F(ClassicDisplay, ACarStartingBehindTheLineDoesNotCountItsFirstCrossing) {
    lay_sensors(0, 9);
    // The nearest sensor to 88 is number 9, at 90.
    player_pos_gui* car = add_player(88);
    frames(2);  // from the starting number 0 to sensor 9 reads as going back
    EXPECT_EQ(car->numbergoneback, 1);
    drive_to(car, 2);
    // The step from 9 to 0 used up the backward crossing, so the car is still on its first lap.
    EXPECT_EQ(car->currentlap, 1);
    EXPECT_EQ(car->numbergoneback, 0);
}

TEST_F(ClassicDisplay, ProgressIsMeasuredFromThePreviousSensorToTheNext) {
    lay_sensors(0, 9);
    player_pos_gui* player = add_player(38);
    frames(2);
    // The nearest sensor counts, even if the car has not reached it: 38 is 2 units from sensor 4
    // and 8 from sensor 3.
    EXPECT_EQ(player->positionn, 4);
    EXPECT_NEAR(player->positionpercenage, 40.f, 1e-3f);  // 8 of the 20 units from sensor 3 to 5
}

// Ranks count from 0 for the lead, so with two cars they are 0 or 1.
struct RankCase {
    float player_x;
    int player_lap;
    float computer_x;
    int computer_lap;
    int player_rank;
    int computer_rank;
};

class Ranks : public ClassicDisplay, public ::testing::WithParamInterface<RankCase> {};

TEST_P(Ranks, LapThenSensorThenProgressDecideWhoIsAhead) {
    const RankCase c = GetParam();
    lay_sensors(0, 9);
    player_pos_gui* player = add_player(c.player_x);
    Computer_Car_Script* computer = add_computer("Rival", c.computer_x, &player->object());
    // Each side needs its own link: the computer car knows the player through playercar, while the
    // player finds its rivals in this list.
    player->computercars = {computer};
    // Laps are set before the first frame. No case starts nearest to sensor 9, so the move from
    // the starting number 0 is not read as a crossing that would disturb them.
    player->currentlap = c.player_lap;
    computer->currentlap = c.computer_lap;
    frames(3);
    EXPECT_EQ(player->raceposition, c.player_rank);
    EXPECT_EQ(computer->raceposition, c.computer_rank);
}

// In the first row both cars are at sensor 4, the player with 40 percent and the rival with 60, so
// the player gets rank 1. In the fourth, 62 is nearest to sensor 6 and 48 to sensor 5, so the
// player leads.
INSTANTIATE_TEST_SUITE_P(Table, Ranks,
                         ::testing::Values(RankCase{38, 1, 42, 1, 1, 0},  // same sensor, the larger percentage leads
                                           RankCase{42, 1, 38, 1, 0, 1},
                                           RankCase{40, 1, 40, 1, 0, 0},  // equal in everything: both first
                                           RankCase{62, 1, 48, 1, 0, 1},  // a higher sensor leads
                                           RankCase{82, 1, 12, 2, 1, 0},  // a lap ahead beats any sensor
                                           RankCase{12, 2, 82, 1, 0, 1}));

TEST_F(ClassicDisplay, ABackwardCrossingCostsALapInTheRanking) {
    lay_sensors(0, 9);
    player_pos_gui* player = add_player(30);
    Computer_Car_Script* computer = add_computer("Rival", 20, &player->object());
    player->computercars = {computer};
    computer->currentlap = 2;
    // Lap 2 less one backward crossing ranks as lap 1, level with the player. The sensors then
    // decide: the player's 3 beats the rival's 2.
    computer->numbergoneback = 1;
    frames(3);
    EXPECT_EQ(player->raceposition, 0);
    EXPECT_EQ(computer->raceposition, 1);
}

TEST_F(ClassicDisplay, AMissingNeighbourLeavesTheProgressUndefinedAndTheRivalAhead) {
    // Both cars are nearest to sensor 0, whose previous neighbour would be number 9, so there is
    // no stretch to measure progress on.
    lay_sensors(0, 8);  // no sensor 9 before the line
    player_pos_gui* player = add_player(1);
    Computer_Car_Script* computer = add_computer("Rival", 2, &player->object());
    player->computercars = {computer};
    frames(3);
    EXPECT_TRUE(std::isnan(player->positionpercenage));
    EXPECT_TRUE(std::isnan(computer->positionpercenage));
    // Equal progress gives both cars rank 0, but NaN gives both rank 1: ordering comparisons with
    // NaN are false, so each tracker takes the other car to be ahead.
    EXPECT_EQ(player->raceposition, 1);
    EXPECT_EQ(computer->raceposition, 1);
}

TEST_F(ClassicDisplay, TheComputerCarsMarkerShowsItsRank) {
    lay_sensors(0, 9);
    player_pos_gui* player = add_player(60);
    Computer_Car_Script* computer = add_computer("Rival", 30, &player->object());
    Computer_Car_Script* last = add_computer("Last", 10, &player->object());
    // Without this link the marker's car would have just the player to compare with. Here the
    // player at 60 is ahead and Last at 10 is behind, hence rank 1.
    computer->othercomputercars = {last};
    GameObject* marker = engine.create_object("Marker", &computer->object());
    auto* renderer = marker->add_component<MeshRenderer>();
    computer->objecttochangetexture = marker;
    // One material for each rank, the leader's first, so rank 1 picks the second colour.
    for (const char* colour : {"#ff0000", "#00ff00", "#0000ff"})
        computer->positionTextures.push_back(engine.assets().material(colour));
    frames(2);
    EXPECT_EQ(computer->raceposition, 1);
    EXPECT_TRUE(renderer->enabled());
    EXPECT_EQ(renderer->material, computer->positionTextures[1]);

    computer->textureEnabled = false;
    frames(1);
    EXPECT_FALSE(renderer->enabled());
}

TEST_F(ClassicDisplay, ThePlayersRankPictureFollowsTheRank) {
    lay_sensors(0, 9);
    player_pos_gui* player = add_player(30);
    Computer_Car_Script* computer = add_computer("Rival", 60, &player->object());
    player->computercars = {computer};
    player->PosTextures = {std::make_shared<Picture>(Picture{"first", {}}),
                           std::make_shared<Picture>(Picture{"second", {}})};
    player->position_x = 20;
    player->position_y = 30;
    player->position_width = 64;
    player->position_height = 32;
    // Three frames run, yet one request is expected below: the list holds the latest frame's
    // drawing, not a running total.
    frames(3);
    ASSERT_NE(player->picture_on_screen(), nullptr);
    EXPECT_EQ(player->picture_on_screen()->name, "second");
    // The frame's drawing asked for that picture in its screen rectangle.
    ASSERT_EQ(gui::requests().size(), 1u);
    EXPECT_EQ(gui::requests()[0].picture->name, "second");
    EXPECT_EQ(gui::requests()[0].rect.x, 20.f);
    EXPECT_EQ(gui::requests()[0].rect.height, 32.f);

    player->showgui = false;
    EXPECT_EQ(player->picture_on_screen(), nullptr);
    // picture_on_screen() answers at once, but the list of requests changes with the next frame's
    // drawing.
    frames(1);
    EXPECT_TRUE(gui::requests().empty());
}

// Wires a player, two rivals, the lap display, a listener and the end-of-race mirror together. The
// tests set currentlap by hand and run frames to see what the display makes of it.
class LapDisplay : public ClassicDisplay {
protected:
    // No sensors: the laps stay where the test puts them.
    LapDisplay() {
        player = add_player(0);
        for (int i = 0; i < 2; ++i) rivals.push_back(add_computer("Rival_" + std::to_string(i), 0, &player->object()));
        // The rivals reach the lap display through this object; the test does not fill the
        // display's own list of computer cars.
        engine.create_object("Storage")->add_component<storage>()->allcomputercars = {rivals[0], rivals[1]};
        GameObject* hud = engine.create_object("Lap_Display");
        label = hud->add_component<TextLabel>();
        label->font_size = 30;
        laps = hud->add_component<lap_script>();
        laps->PlayerCar = player;
        laps->useListener = true;
        GameObject* receivers = engine.create_object("Receivers");
        // The listener sits on a child of the object given to the display, so the result has to be
        // passed down to children to be heard.
        listener = engine.create_object("Listener", receivers)->add_component<ResultListener>();
        laps->ListenerObject = receivers;
        laps->lapDisplay = label;
        mirror = engine.create_object("End")->add_component<GeneralEndOfRace>();
        mirror->lapScript = laps;
        // The first frame comes after all links are set, so the components start with everything
        // in place.
        frames(1);
    }
    // These point into objects created through the engine, so the fixture does not delete them.
    player_pos_gui* player;
    std::vector<Computer_Car_Script*> rivals;
    TextLabel* label;
    lap_script* laps;
    ResultListener* listener;
    GeneralEndOfRace* mirror;
};

TEST_F(LapDisplay, TheLabelShowsTheLapOfTheTotal) {
    EXPECT_EQ(laps->ComputerCars.size(), 2u);
    // The test sets no total; 3 is what the display arrives at without being told.
    EXPECT_EQ(label->text, "1/3");
    // Lap 3 of 3 is still being driven, so nothing is sent and the font keeps its size. Finishing
    // takes lap 4.
    player->currentlap = 3;
    frames(1);
    EXPECT_EQ(label->text, "3/3");
    EXPECT_EQ(label->font_size, 30);
    EXPECT_TRUE(listener->places.empty());
    EXPECT_FALSE(mirror->hasFinished);
}

// The number sent is two more than the cars already home: with none home the winner sends 2, which
// the classic race manager's test turns into place 0.
struct FinishCase {
    int finished_before;
    int sent;
};

class Finishing : public LapDisplay, public ::testing::WithParamInterface<FinishCase> {};

TEST_P(Finishing, TheResultCountsTheCarsHomeBeforeThePlayerAndIsSentOnce) {
    const FinishCase c = GetParam();
    // Lap 4 is past the total of 3, so these rivals are home. The frame that follows lets the
    // display see them before the player finishes.
    for (int i = 0; i < c.finished_before; ++i) rivals[i]->currentlap = 4;
    frames(1);
    player->currentlap = 4;
    frames(1);
    for (Computer_Car_Script* rival : rivals) rival->currentlap = 4;  // later finishers do not count
    frames(3);
    EXPECT_EQ(label->text, "Finished");
    EXPECT_EQ(label->font_size, 10);
    EXPECT_EQ(laps->positionfinished, c.sent);
    // Comparing the whole list also shows that the result went out once, although the player stays
    // on lap 4 for several frames.
    EXPECT_EQ(listener->places, std::vector<int>{c.sent});
    EXPECT_TRUE(mirror->hasFinished);
    EXPECT_TRUE(mirror->hasFadedGUIIn);
    EXPECT_EQ(mirror->positionFinished, c.sent);
}

INSTANTIATE_TEST_SUITE_P(Table, Finishing, ::testing::Values(FinishCase{0, 2}, FinishCase{1, 3}, FinishCase{2, 4}));

TEST_F(LapDisplay, WithoutAListenerObjectNothingIsSentNorRetried) {
    GameObject* receivers = laps->ListenerObject.get();
    laps->ListenerObject = nullptr;
    player->currentlap = 4;
    frames(1);
    // The flag is set on the first finishing frame even though there was nobody to tell.
    EXPECT_TRUE(laps->hasSentListenerInfo);
    // Giving the object back does not help: the display counts the result as sent and does not try
    // again.
    laps->ListenerObject = receivers;
    frames(2);
    EXPECT_TRUE(listener->places.empty());
}

TEST_F(LapDisplay, WithoutUseListenerTheResultStaysHome) {
    laps->useListener = false;
    player->currentlap = 4;
    frames(2);
    // The place is still worked out; switching the listener off stops the sending alone, and
    // unlike a missing object it leaves the sent flag unset.
    EXPECT_EQ(laps->positionfinished, 2);
    EXPECT_TRUE(listener->places.empty());
    EXPECT_FALSE(laps->hasSentListenerInfo);
}

}  // namespace
}  // namespace velkaro::test
