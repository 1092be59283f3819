// The gameplay-scene controller: what each mode builds at creation, the
// computer-car count, the grid hold, the countdown start and the release.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "hud/in_game_gui.hpp"
#include "platform/cars/ai_driver_component.hpp"
#include "platform/cars/vehicle_controller.hpp"
#include "platform/collision/colliders.hpp"
#include "race_scene.hpp"
#include "scene/car_status.hpp"
#include "scene/game_manager.hpp"
#include "scene/vehicle_level_script.hpp"
#include "state/pref_keys.hpp"

namespace velkaro::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Checks what game_starter builds and how it takes the cars from the grid to the race. The tests
// set preferences and the static level number first, since the level and the cars are built while
// the scene loads; the start step follows in the first frame. Cars stand braked, start_the_game
// shows the countdown, and start_Engine releases them. In a career race the level copy arrives
// after the load, and Instantiate_Cars then fills its grid. The level number and the race-begun
// flag are static and outlive a scene, so they can carry over into the next load.
void expect_near(const Vec3& actual, const Vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// 1 is held and 0 is released. The car must have a VehicleController, because the result is not
// checked.
float handbrake(GameObject* car) { return car->get_component<VehicleController>()->handbrake_input; }

class GameStarterTest : public RaceSceneTest {
protected:
    // The player's car has this tag as well, so the count is the computer cars plus one.
    std::vector<GameObject*> cars() const { return engine.find_all_with_tag("car"); }
};

TEST_F(GameStarterTest, ALevelRaceBuildsTheLevelItsEnvironmentAndTheGrid) {
    GameManager::level_no = 1;
    load("Level_Race");
    game_starter& s = starter();

    ASSERT_TRUE(s.level);
    EXPECT_EQ(s.level->tag(), "Car_Level");
    expect_near(s.level->position(), {0, 0, 100});  // the template's own place
    // The number picks an Env_ object by index: 2 is switched on while 1 and 3 are switched off.
    EXPECT_EQ(s.env_Number, 2);
    EXPECT_TRUE(object("Env_0")->active_self());  // index 0 is never touched
    EXPECT_FALSE(object("Env_1")->active_self());
    EXPECT_TRUE(object("Env_2")->active_self());
    EXPECT_FALSE(object("Env_3")->active_self());

    // The player's car comes from the selected vehicle, on the level's grid.
    ASSERT_TRUE(s.Player_Car);
    EXPECT_EQ(s.Player_Car->name(), "Player_Car");
    expect_near(s.Player_Car->position(), {0, 0, 100});
    EXPECT_TRUE(s.player_Spawned);
    EXPECT_EQ(handbrake(s.Player_Car.get()), 1.f);

    // Computer cars in grid order, numbered from 1, braked, drivers off.
    ASSERT_EQ(s.AI_Car_Objs.size(), 3u);
    EXPECT_EQ(s.AI_CarsInThisRace, 3);
    const char* names[] = {"AI_Car", "Truck_Car", "AI_Car"};
    for (int i = 0; i < 3; ++i) {
        GameObject* ai = s.AI_Car_Objs[i].get();
        ASSERT_NE(ai, nullptr);
        EXPECT_EQ(ai->name(), names[i]);
        EXPECT_EQ(ai->get_component<CarStatus>()->car_Id, i + 1);
        EXPECT_EQ(handbrake(ai), 1.f);
        auto* driver = ai->get_component<AiDriverComponent>();
        // The brake and the disabled driver together keep a computer car on the grid; start_Engine
        // has to undo both.
        EXPECT_FALSE(driver->enabled());
        EXPECT_EQ(driver->first_path_point, 3);  // the level's AI_Start_Position
    }
    // Each computer car stands on its own grid slot of the (rotated) level copy.
    expect_near(s.AI_Car_Objs[0]->position(), s.level->find_child("Grid_1")->position());
    expect_near(s.AI_Car_Objs[2]->position(), s.level->find_child("Grid_3")->position());

    // The scene controller marks the interface as set up by it.
    EXPECT_EQ(object("Interface")->get_component<InGameGUI>()->Mode, -1);
}

TEST_F(GameStarterTest, LevelZeroMeansLevelOne) {
    GameManager::level_no = 0;
    load("Level_Race");
    // The correction is read from the starter's own copy of the number, not from the static one
    // set above.
    EXPECT_EQ(starter().level_no, 1);
    ASSERT_TRUE(starter().level);
    EXPECT_EQ(starter().level->name(), "Level_Laps");
}

TEST_F(GameStarterTest, TheSelectedVehicleIsThePlayersCar) {
    // Stored before the load, which is when the player's car is made.
    prefs().set_int(pref_keys::weapon_sel_1, 2);
    GameManager::level_no = 1;
    load("Level_Race");
    ASSERT_TRUE(starter().Player_Car);
    EXPECT_EQ(starter().Player_Car->name(), "Blue_Car");
    EXPECT_EQ(starter().playerCarNum, 2);
}

// The first two are the stored preferences, level_no is the level asked for, and expected is the
// number of computer cars that should stand on the grid.
struct CarCountCase {
    int ist_time;
    float fps;
    int level_no;
    int expected;
};

class FrameRateCarCount : public GameStarterTest, public ::testing::WithParamInterface<CarCountCase> {};

// The count must agree in four places: the rule's number, the number in this race, the list of
// cars and the tagged objects in the scene.
TEST_P(FrameRateCarCount, TheMeasuredFrameRateLowersTheComputerCars) {
    const CarCountCase c = GetParam();
    prefs().set_int(pref_keys::ist_Time, c.ist_time);
    prefs().set_float(pref_keys::level_end_total_fps, c.fps);
    GameManager::level_no = c.level_no;
    load("Level_Race");  // level 1 lists 3 computer cars

    EXPECT_EQ(starter().AI_Cars_Number, c.expected);
    EXPECT_EQ(starter().AI_CarsInThisRace, c.expected);
    ASSERT_EQ(int(starter().AI_Car_Objs.size()), c.expected);
    // One more for the player's car.
    EXPECT_EQ(int(cars().size()), c.expected + 1);
    // Only the first grid slots are filled.
    for (int i = 0; i < c.expected; ++i) EXPECT_EQ(starter().AI_Car_Objs[i]->get_component<CarStatus>()->car_Id, i + 1);
}

// With ist_Time at 2 on level 1, a rate of 40 leaves 2 computer cars and 30 leaves 1. The edges
// 25, 35 and 45 belong to neither band and keep the level's 3, as does 20. With ist_Time at 0 the
// same rates change nothing.
INSTANTIATE_TEST_SUITE_P(Table, FrameRateCarCount,
                         ::testing::Values(CarCountCase{2, 40.f, 1, 2}, CarCountCase{2, 30.f, 1, 1},
                                           CarCountCase{2, 35.f, 1, 3}, CarCountCase{2, 45.f, 1, 3},
                                           CarCountCase{2, 25.f, 1, 3}, CarCountCase{2, 20.f, 1, 3},
                                           CarCountCase{0, 40.f, 1, 3}, CarCountCase{0, 30.f, 1, 3},
                                           // No level chosen yet: no reduction, whatever is stored.
                                           CarCountCase{2, 40.f, 0, 3}, CarCountCase{2, 30.f, 0, 3},
                                           // A measurement that is not a number fails every test.
                                           CarCountCase{2, std::numeric_limits<float>::quiet_NaN(), 1, 3}));

// The smaller number wins: the rule allows 2, the level lists 1, so 1 car is made.
TEST_F(GameStarterTest, TheFrameRateRuleNeverAddsCarsToALevelThatListsFewer) {
    prefs().set_int(pref_keys::ist_Time, 2);
    prefs().set_float(pref_keys::level_end_total_fps, 40.f);  // the rule's number is 2
    GameManager::level_no = 3;                                // lists 1 computer car
    load("Level_Race");

    EXPECT_EQ(starter().AI_CarsInThisRace, 1);
    // The size is checked too, so that no empty entry is left for a second car.
    ASSERT_EQ(starter().AI_Car_Objs.size(), 1u);
    ASSERT_TRUE(starter().AI_Car_Objs[0]);
    EXPECT_EQ(starter().AI_Car_Objs[0]->name(), "Truck_Car");
    EXPECT_EQ(cars().size(), 2u);
}

TEST_F(GameStarterTest, AStuntLevelHasNoComputerCarsAndReleasesOnlyThePlayer) {
    GameManager::level_no = 2;
    load("Level_Race");
    game_starter& s = starter();
    EXPECT_EQ(cars().size(), 1u);
    EXPECT_TRUE(s.AI_Car_Objs.empty());
    EXPECT_EQ(s.AI_CarsInThisRace, 0);
    EXPECT_EQ(handbrake(s.Player_Car.get()), 1.f);

    // Sent by name to the object, as a message and not as a direct call. With no computer cars the
    // release has to cope with an empty list.
    engine.send_message(*object("game_starter"), "start_Engine");
    EXPECT_TRUE(game_starter::is_Race_Begin);
    EXPECT_EQ(handbrake(s.Player_Car.get()), 0.f);
}

TEST_F(GameStarterTest, AStoredVehicleOfZeroIsReplacedByOneAndALevelRaceBuildsNothing) {
    prefs().set_int(pref_keys::weapon_sel_1, 0);
    GameManager::level_no = 1;
    load("Level_Race");
    // The replacement is written back to the preferences, so the next load reads 1. This load has
    // no level or car yet, as the checks below show.
    EXPECT_EQ(prefs().get_int(pref_keys::weapon_sel_1), 1);
    EXPECT_EQ(starter().playerCarNum, 1);
    EXPECT_FALSE(starter().level);
    EXPECT_TRUE(cars().empty());
    EXPECT_EQ(engine.find_with_tag("Car_Level"), nullptr);
}

TEST_F(GameStarterTest, AStoredVehicleBelowOneStillGivesACareerGameVehicleOne) {
    // Negative values are replaced just like 0, but in a career game the car is made in the same
    // load.
    prefs().set_int(pref_keys::weapon_sel_1, -3);
    load("City_Career");
    EXPECT_EQ(prefs().get_int(pref_keys::weapon_sel_1), 1);
    ASSERT_TRUE(starter().Player_Car);
    EXPECT_EQ(starter().Player_Car->name(), "Player_Car");
}

TEST_F(GameStarterTest, CareerAndTaxiGamesStartWithOnlyThePlayersCarInTheCity) {
    // The second load follows the first in the same engine, so a count of one car also shows that
    // the first scene's car is gone.
    for (const char* scene : {"City_Career", "City_Taxi"}) {
        SCOPED_TRACE(scene);
        load(scene);
        engine.tick(1.f / 60);
        game_starter& s = starter();
        ASSERT_TRUE(s.Player_Car);
        expect_near(s.Player_Car->position(), {50, 0, -20});
        EXPECT_NEAR(s.Player_Car->euler_angles().y, 180.f, 1e-3f);
        EXPECT_FALSE(s.level);
        EXPECT_EQ(cars().size(), 1u);
        EXPECT_FALSE(object("House_Banner")->active_self());  // placing the car takes the banner down
    }
}

TEST_F(GameStarterTest, TheCareerInterfaceShowsItsFreeDrivingWidgetsAtStart) {
    load("City_Career");
    // Off after the load and on after the first frame, which places the switch in the start step.
    EXPECT_FALSE(object("Interface/City_Display")->active_self());
    engine.tick(1.f / 60);
    EXPECT_TRUE(object("Interface/City_Display")->active_self());
}

TEST_F(GameStarterTest, TheFirstStartStoresNoLevelPlayedYet) {
    load("Level_Race");
    EXPECT_FALSE(prefs().has_key(pref_keys::ist_Time));
    engine.tick(1.f / 60);
    // A missing key and a stored 0 can read alike, so the key itself is checked before its value.
    EXPECT_TRUE(prefs().has_key(pref_keys::ist_Time));
    EXPECT_EQ(prefs().get_int(pref_keys::ist_Time), 0);
}

TEST_F(GameStarterTest, ALevelThatWasPlayedKeepsItsMark) {
    // The start step may write 0 where nothing is stored, but must not overwrite this: the
    // frame-rate rule acts on the value 2.
    prefs().set_int(pref_keys::ist_Time, 2);
    load("Level_Race");
    engine.tick(1.f / 60);
    EXPECT_EQ(prefs().get_int(pref_keys::ist_Time), 2);
}

TEST_F(GameStarterTest, TheStoredControlSchemeGoesToTheTouchControls) {
    prefs().set_int(pref_keys::control_type, 2);
    load("Level_Race");
    // Heard without a frame being run, so the scheme is sent during the load, and once.
    EXPECT_THAT(probe("Touch_Controls").heard, ElementsAre("select_control_scheme 2"));
}

// Past either end of the level list: nothing is read outside it.
TEST_F(GameStarterTest, ALevelNumberWithoutATemplateBuildsNoLevelAndNoGrid) {
    // One number past the end and two below the start. Levels count from 1, so an index is one
    // less than the number, and taking one from the smallest int would overflow.
    for (const int level_no : {9, -1, std::numeric_limits<int>::min()}) {
        SCOPED_TRACE(level_no);
        GameManager::level_no = level_no;
        load("Level_Race");
        EXPECT_FALSE(starter().level);
        EXPECT_TRUE(cars().empty());
        const auto lines = take_log_lines();
        // The number in the text ties the line to this round's load.
        EXPECT_THAT(lines, ::testing::Contains(HasSubstr("no level " + std::to_string(level_no))));
        // The second line comes from the grid, which finds no record to take its places from.
        EXPECT_THAT(lines, ::testing::Contains(HasSubstr("no level record")));
    }
}

// A career race: the level copy appears (as the career controller makes it),
// then the grid, the hold, the countdown and the release.
class CareerRace : public GameStarterTest {
protected:
    // The order matters: the scene has to exist and its first frame be over, then the level copy
    // is made, and Instantiate_Cars comes last because it looks for that copy by its tag.
    void SetUp() override {
        load("City_Career");
        engine.tick(1.f / 60);
        // The quaternion is the identity, so the copy is not turned.
        engine.scenes().instantiate(engine.assets().template_named("Level_Laps"), {0, 0, 100}, Quat(1, 0, 0, 0));
        starter().Instantiate_Cars();
    }
    // Looks the car up on each call and needs Player_Car to be set, which SetUp sees to.
    VehicleController& player() { return *starter().Player_Car->get_component<VehicleController>(); }
};

TEST_F(CareerRace, TheCarsArePutOnTheGridOfTheLevelFoundByTag) {
    game_starter& s = starter();
    ASSERT_TRUE(s.level);
    EXPECT_EQ(s.level->name(), "Level_Laps");
    // In the city the car stood at (50, 0, -20); filling the grid has moved it to the level.
    expect_near(s.Player_Car->position(), {0, 0, 100});
    EXPECT_TRUE(s.player_Spawned);
    EXPECT_EQ(s.AI_Car_Objs.size(), 3u);
    // The three computer cars and the player's car, which is moved and not made a second time.
    EXPECT_EQ(cars().size(), 4u);
}

TEST_F(CareerRace, ThePlayersCarIsStoppedOnTheGridAndItsStopObjectFlickers) {
    MessageSpy& stop = *starter().Player_Car->find_child("Stop")->get_component<MessageSpy>();
    // The object ends up off, as if nothing had happened. The spy's record is what shows that it
    // was on in between.
    EXPECT_THAT(stop.switched, ElementsAre("enabled", "disabled"));
    EXPECT_FALSE(starter().Player_Car->find_child("Stop")->active_self());
    // The stop is momentary: the body is left free to move, and it is the per-frame hold that
    // keeps the car in place.
    EXPECT_FALSE(starter().Player_Car->get_component<Rigidbody>()->is_kinematic());
}

TEST_F(CareerRace, TheGridHoldsThePlayersCarUntilTheCountdownStarts) {
    // Stands for a player who presses the throttle and lets go of the handbrake; one frame of the
    // hold must undo both.
    player().throttle_input = 1.f;
    player().handbrake_input = 0.f;
    engine.tick(1.f / 60);
    EXPECT_EQ(player().throttle_input, 0.f);
    EXPECT_EQ(player().handbrake_input, 1.f);

    starter().start_the_game();
    // The hold runs in the starter's own frame step, so disabling the starter is what ends it.
    EXPECT_FALSE(starter().enabled());
    player().throttle_input = 1.f;
    engine.tick(1.f / 60);
    EXPECT_EQ(player().throttle_input, 1.f);  // the hold has stopped
}

TEST_F(CareerRace, OnceTheCarsWereReleasedTheGridHoldNoLongerActs) {
    // The flag is static and may still be true from before. The starter is enabled here, so the
    // flag alone stops the hold.
    game_starter::is_Race_Begin = true;  // an earlier race of this run
    player().throttle_input = 1.f;
    engine.tick(1.f / 60);
    EXPECT_EQ(player().throttle_input, 1.f);
}

TEST_F(CareerRace, StartingTheGameShowsTheCountdownAndPutsAwayFlagPanelAndBanners) {
    // Placing the car took the banner down, so it is put up again to make the check below mean
    // something.
    object("House_Banner")->set_active(true);
    // A paused game, to show that starting restores the time scale; a countdown in game time would
    // stand still at 0.
    engine.set_time_scale(0.f);
    starter().start_the_game();
    EXPECT_FALSE(object("Flag")->active_self());
    EXPECT_TRUE(object("Countdown")->active_self());
    EXPECT_FALSE(object("Start_Panel")->active_self());
    EXPECT_FALSE(object("House_Banner")->active_self());
    EXPECT_EQ(engine.time().time_scale, 1.f);
    EXPECT_TRUE(starter().once_called);
}

TEST_F(CareerRace, TheCountdownsEndReleasesEveryCar) {
    // The first frame had switched this on, so it goes off here to show that the release switches
    // it on.
    object("Interface/City_Display")->set_active(false);
    EXPECT_FALSE(VehicleController::race_begun_hook());
    engine.send_message(*object("game_starter"), "start_Engine");

    EXPECT_TRUE(game_starter::is_Race_Begin);
    // The cars read the race's state through this hook, so it has to follow the starter's flag.
    EXPECT_TRUE(VehicleController::race_begun_hook());
    EXPECT_EQ(player().handbrake_input, 0.f);
    for (const Ref<GameObject>& ai : starter().AI_Car_Objs) {
        // Checked with no frame in between: brakes and drivers are released within the message
        // itself.
        EXPECT_EQ(handbrake(ai.get()), 0.f);
        EXPECT_TRUE(ai->get_component<AiDriverComponent>()->enabled());
    }
    EXPECT_TRUE(object("Interface/City_Display")->active_self());
}

TEST_F(GameStarterTest, TheRaceBeginFlagOutlivesTheScene) {
    load("Level_Race");
    starter().start_Engine();
    load("Level_Race");
    // The second load makes a new starter but leaves the static flag as it was.
    EXPECT_TRUE(game_starter::is_Race_Begin);
}

TEST_F(GameStarterTest, ThePlayersCarCanBeFrozenResetAndSwitchedOff) {
    load("City_Taxi");
    game_starter& s = starter();
    auto* body = s.Player_Car->get_component<Rigidbody>();
    s.Stop_Car();
    // Freezing works by making the body kinematic, and Start_Car reverses it on the same body.
    EXPECT_TRUE(body->is_kinematic());
    s.Start_Car();
    EXPECT_FALSE(body->is_kinematic());
    s.Disable_Player_Car();
    EXPECT_FALSE(s.Player_Car->active_self());
}

TEST_F(GameStarterTest, ResettingWithoutAPlayersCarDoesNothing) {
    // A stored vehicle of 0 is the way to a level-race scene without a player's car.
    prefs().set_int(pref_keys::weapon_sel_1, 0);
    load("Level_Race");  // no car in this scene
    ASSERT_FALSE(starter().Player_Car);
    // These calls meet an empty Player_Car and must return without using it; getting past them is
    // the main point of the test.
    starter().Reset_Player_Car();
    starter().Stop_Car();
    EXPECT_TRUE(cars().empty());
}

}  // namespace
}  // namespace velkaro::test
