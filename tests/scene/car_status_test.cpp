// The player's car and the world's zones: the wrong-way warning, the end of
// a game from each kind of game, pickups and points, standings above the car.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "hud/in_game_gui.hpp"
#include "platform/cars/vehicle_controller.hpp"
#include "platform/collision/colliders.hpp"
#include "platform/collision/physics_system.hpp"
#include "platform/mesh_renderer.hpp"
#include "presentation/fade_manager.hpp"
#include "race_scene.hpp"
#include "scene/car_status.hpp"
#include "scene/game_manager.hpp"
#include "scene/level_point_script.hpp"
#include "scene/way_point.hpp"

namespace velkaro::test {
namespace {

using ::testing::ElementsAre;

// Drives the player's CarStatus in a loaded scene and checks what it reports. start() chooses the
// level, loads the scene, runs a frame and keeps the component in player, so it must come before
// anything that uses player. Most tests build a trigger zone and hand it straight to
// on_trigger_enter; one lets the physics system find the contact itself. Outcomes are read back
// from the message probes, the interface's labels and objects, the fader and the car's own fields.
// Waits are stepped with run_seconds, and the time scale decides how much of a wait passes.
class CarStatusTest : public RaceSceneTest {
protected:
    // A scene, its first frame run, with the player's car at hand.
    void start(const std::string& scene, int level = 1) {
        // Set before the load, because the scene builds its level from this number while it loads.
        GameManager::level_no = level;
        load(scene);
        // The load alone does not run the components' start step; the first frame does.
        engine.tick(1.f / 60);
        player = starter().Player_Car->get_component<CarStatus>();
    }
    // A trigger zone with `tag`, optionally facing `heading` degrees.
    Collider& zone(const std::string& tag, float heading = 0.f) {
        GameObject* z = engine.create_object(tag + "_zone");
        z->set_tag(tag);
        z->set_euler_angles({0, heading, 0});
        auto* box = z->add_component<BoxCollider>();
        box->is_trigger = true;
        return *box;
    }
    // The tag is neutral, which leaves the WayPoint component as the thing that tells this zone
    // from the others.
    Collider& way_point(float heading) {
        Collider& c = zone("Untagged", heading);
        c.object().add_component<WayPoint>();
        return c;
    }
    // The number is read back by the tests as the level to race (4) or as the passenger's number
    // (3), depending on the tag.
    Collider& point(const std::string& tag, int number) {
        Collider& c = zone(tag);
        c.object().add_component<Level_PointScript>()->level_Number = number;
        return c;
    }
    InGameGUI& gui() { return *object("Interface")->get_component<InGameGUI>(); }
    GameManager& arbiter() { return *object("Interface")->get_component<GameManager>(); }
    FadeManager& fader() { return *object("Fader")->get_component<FadeManager>(); }
    std::string text(const std::string& path) { return object(path)->get_component<TextLabel>()->text; }
    // Adds both outcomes, so 0 means no end was reported and 1 means exactly one was, won or lost.
    int reports() {
        return probe("Interface").count("game_is_ended true") + probe("Interface").count("game_is_ended false");
    }

    // Belongs to the car in the loaded scene; null until start() has run.
    CarStatus* player = nullptr;
};

// Headings in degrees, given as a scene might hold them: negative or above 180 is allowed.
struct WrongWayCase {
    float car;
    float way_point;
    bool warned;
};

class WrongWay : public CarStatusTest, public ::testing::WithParamInterface<WrongWayCase> {};

// The warning depends on the shorter way round between the two headings and appears above 90
// degrees. Car 10 and waypoint 350 differ by 340 as numbers but by 20 on the circle, so there is
// no warning.
TEST_P(WrongWay, HeadingsAreComparedRoundTheCircle) {
    const WrongWayCase c = GetParam();
    start("Level_Race");
    player->object().set_euler_angles({0, c.car, 0});
    Collider& wp = way_point(c.way_point);
    player->on_trigger_enter(wp);
    EXPECT_EQ(object("Interface/Wrong_Way")->active_self(), c.warned);
    // The waypoint is remembered whether or not the heading was right; Reset_In_Middle later puts
    // the car back there.
    EXPECT_EQ(player->temp.get(), &wp.object());
}

// Two rows where plain subtraction misleads: 200 and 10 differ by 190, which is 170 the short way
// and warns; 300 and 20 differ by 280, which is 80 the short way and does not.
INSTANTIATE_TEST_SUITE_P(Table, WrongWay,
                         ::testing::Values(WrongWayCase{10, 350, false}, WrongWayCase{0, 180, true},
                                           // Square against the circuit is the wrong way.
                                           WrongWayCase{90, 270, true}, WrongWayCase{-90, 90, true},
                                           // Just either side of south is the same way.
                                           WrongWayCase{-170, 170, false}, WrongWayCase{185, -175, false},
                                           // Exactly 90 apart is still the right way.
                                           WrongWayCase{0, 90, false}, WrongWayCase{0, 91, true},
                                           WrongWayCase{200, 10, true}, WrongWayCase{300, 20, false}));

TEST_F(CarStatusTest, TheWarningGoesAwayAtTheNextWaypointTheRightWayRound) {
    start("Level_Race");
    player->object().set_euler_angles({0, 0, 0});
    player->on_trigger_enter(way_point(180));
    // Must hold first, or the final check would also pass for a warning that never came up.
    ASSERT_TRUE(object("Interface/Wrong_Way")->active_self());
    player->on_trigger_enter(way_point(20));
    EXPECT_FALSE(object("Interface/Wrong_Way")->active_self());
}

TEST_F(CarStatusTest, TheFoldMapsAHeadingOntoZeroToOneEighty) {
    start("Level_Race");
    // Above 180 the angle is taken from 360: 360 - 350 = 10 and 360 - 181 = 179. Values from 0 to
    // 180 stay as they are, so 180 is the largest result.
    EXPECT_EQ(player->CalculateOurCustomEularAngle(350), 10);
    EXPECT_EQ(player->CalculateOurCustomEularAngle(180), 180);
    EXPECT_EQ(player->CalculateOurCustomEularAngle(181), 179);
    EXPECT_EQ(player->CalculateOurCustomEularAngle(0), 0);
}

TEST_F(CarStatusTest, AComputerCarEnteringAnyZoneChangesNothing) {
    start("Level_Race");
    CarStatus& ai = *starter().AI_Car_Objs[0]->get_component<CarStatus>();
    ai.on_trigger_enter(zone("win"));
    ai.on_trigger_enter(way_point(180));
    // Not even the waypoint is remembered, whereas the player's car keeps it for either direction.
    EXPECT_FALSE(ai.temp);
    EXPECT_FALSE(arbiter().game_end_called);
    EXPECT_EQ(reports(), 0);
    EXPECT_FALSE(object("Interface/Wrong_Way")->active_self());
}

TEST_F(CarStatusTest, SecondPlaceInALevelRaceReadsSecondAndLoses) {
    start("Level_Race");
    // Places count from 0, so 1 is second.
    player->car_Position = 1;
    player->on_trigger_enter(zone("win"));
    EXPECT_EQ(text("Interface/Victory_Place"), "2ND");
    // Both labels get the place, although the race is lost.
    EXPECT_EQ(text("Interface/Fail_Place"), "2ND");
    EXPECT_THAT(probe("Interface").heard, ::testing::Contains("game_is_ended false"));
    // The cue belongs to crossing the finish and plays for a lost race as well.
    EXPECT_EQ(probe("Cues").count("play_mission_accomplished"), 1);
}

TEST_F(CarStatusTest, FirstPlaceWins) {
    start("Level_Race");
    player->car_Position = 0;
    player->End_Game();
    EXPECT_EQ(text("Interface/Victory_Place"), "1ST");
    EXPECT_EQ(probe("Interface").count("game_is_ended true"), 1);
}

TEST_F(CarStatusTest, AFinishedStuntLevelWinsWithoutAPlaceText) {
    start("Level_Race", 2);
    // Fourth place would lose a level race; a stunt level ignores the place. The label still
    // reading "place" shows that nothing was written to it.
    player->car_Position = 3;
    player->on_trigger_enter(zone("win"));
    EXPECT_EQ(probe("Interface").count("game_is_ended true"), 1);
    EXPECT_EQ(text("Interface/Victory_Place"), "place");
}

TEST_F(CarStatusTest, WinningTwiceReportsOnce) {
    start("Level_Race");
    player->on_trigger_enter(zone("win"));
    player->on_trigger_enter(zone("win"));
    // Counts both outcomes, so a second report would be caught even if it said the opposite of the
    // first.
    EXPECT_EQ(reports(), 1);
    EXPECT_EQ(probe("Cues").count("play_mission_accomplished"), 1);
}

TEST_F(CarStatusTest, ALostGameStaysLostWhateverComesAfter) {
    start("Level_Race");
    player->on_trigger_enter(zone("lose"));
    // First place makes the later finish a sure win if it were still judged. The exact match on
    // the heard messages then rules out any second report.
    player->car_Position = 0;
    player->on_trigger_enter(zone("win"));
    EXPECT_THAT(probe("Interface").heard, ElementsAre("game_is_ended false"));
}

TEST_F(CarStatusTest, ACareerRaceInSecondPlaceLosesAndReturnsToTheCityTwoSecondsLater) {
    start("City_Career");
    player->car_Position = 1;
    engine.set_time_scale(0.3f);
    player->End_Game();

    EXPECT_EQ(text("Interface/Victory_Place"), "2ND");
    EXPECT_EQ(text("Interface/Fail_Place"), "2ND");
    EXPECT_EQ(probe("Interface").count("game_is_ended false"), 1);
    EXPECT_TRUE(fader().is_fade_in);

    engine.set_time_scale(1.f);
    // The wait is 2 s. 1.9 s stops just short of it and 0.2 s more passes it, which leaves 0.1 s
    // on either side for rounding of the frame steps.
    run_seconds(1.9f);
    EXPECT_EQ(probe("Career").count("Back_To_City"), 0);
    run_seconds(0.2f);
    EXPECT_EQ(probe("Career").count("Back_To_City"), 1);
    // The fade that began at the end of the game is turned round on the return: one flag is set
    // and the other cleared.
    EXPECT_TRUE(fader().is_fade_out);
    EXPECT_FALSE(fader().is_fade_in);
}

TEST_F(CarStatusTest, TheReturnToTheCityWaitsOutAPause) {
    start("City_Career");
    player->End_Game();
    engine.set_time_scale(0.f);
    // Five seconds of frames at time scale 0 add nothing to the wait, which is counted in game
    // time.
    run_seconds(5.f);
    EXPECT_EQ(probe("Career").count("Back_To_City"), 0);
    engine.set_time_scale(1.f);
    run_seconds(2.1f);
    EXPECT_EQ(probe("Career").count("Back_To_City"), 1);
}

TEST_F(CarStatusTest, ATaxiGameEndsWon) {
    start("City_Taxi");
    // Third place would lose a race; a taxi game does not look at it.
    player->car_Position = 2;
    player->End_Game();
    EXPECT_THAT(probe("Interface").heard, ElementsAre("game_is_ended true"));
}

TEST_F(CarStatusTest, OnlyThePlayersCarEndsTheGame) {
    start("Level_Race");
    // The flag is cleared on the player's own car, so it is the one thing that differs from a car
    // that would report.
    player->_is_Player_Car = false;
    player->End_Game();
    player->End_Game_Fail();
    EXPECT_EQ(reports(), 0);
}

TEST_F(CarStatusTest, ANitroPickupFillsTheTankLightsTheButtonAndGoes) {
    start("Level_Race");
    auto& controller = *player->object().get_component<VehicleController>();
    // A partly empty tank, so that 100 afterwards can only come from the pickup.
    controller.set_nitro(20.f);
    Collider& pickup = zone("Nos_Obj");
    Ref<GameObject> pickup_object = &pickup.object();
    player->on_trigger_enter(pickup);
    EXPECT_EQ(controller.nitro(), 100.f);
    EXPECT_TRUE(object("Interface/NOS")->get_component<Button>()->interactable);
    // The frame gives a queued destruction time to happen. The Ref then turns false, which a plain
    // reference could not show.
    engine.tick(1.f / 60);
    EXPECT_FALSE(pickup_object);
}

TEST_F(CarStatusTest, ARacePointFadesInAndStartsThatLevelsRace) {
    start("City_Career");
    player->on_trigger_enter(point("Level_Point", 4));
    // The number travels from the point's level_Number into the static level number and into the
    // message.
    EXPECT_EQ(GameManager::level_no, 4);
    EXPECT_TRUE(fader().is_fade_in);
    EXPECT_EQ(fader().speed, 2.f);
    EXPECT_EQ(probe("Career").count("Start_Race 4"), 1);
}

TEST_F(CarStatusTest, TheGaragePointDarkensAtOnceAndOpensTheVehiclePanel) {
    start("City_Career");
    player->on_trigger_enter(zone("Garage_Point"));
    EXPECT_TRUE(fader().is_changed);
    // Read with no frame in between: the screen is opaque in the same call, not after a fade.
    EXPECT_EQ(object("Fader")->get_component<Image>()->color.a, 1.f);
    EXPECT_TRUE(object("Interface/Car_Panel")->active_self());
}

TEST_F(CarStatusTest, TaxiPointsGoToTheTaxiController) {
    start("City_Taxi");
    player->on_trigger_enter(point("Passenger_Point", 3));
    EXPECT_FALSE(fader().is_fade_in) << "the passenger is seen getting in";
    player->on_trigger_enter(point("Passenger_Destination", 0));
    // The passenger's number becomes the argument of the first message; the destination's number
    // is not passed on. The exact list also fixes the order.
    EXPECT_THAT(probe("Taxi").heard, ElementsAre("Show_Destination 3", "End_Taxi_Game"));
}

TEST_F(CarStatusTest, ARealCarDrivingIntoTheFinishEndsTheRace) {
    PhysicsSystem physics(engine);
    // Level 2 is won whatever the place, so the result does not hang on the car's standing.
    start("Level_Race", 2);
    GameObject& car = player->object();
    // Kinematic, so that gravity and forces cannot move the car and its path is the one stepped
    // below.
    car.get_component<Rigidbody>()->set_kinematic(true);
    Collider& finish = zone("win");
    finish.object().set_position(car.position() + Vec3(0, 0, 10));
    static_cast<BoxCollider&>(finish).size = {6, 6, 2};
    // A frame without contact first: the finish must not fire just by existing.
    engine.tick(1.f / 60);
    EXPECT_EQ(reports(), 0);
    // At 0.5 a frame the car can cover 30 units, well past the finish 10 ahead. Its pivot meets
    // the zone's near face, 10 - 1 = 9 ahead, on step 18 at the latest. The zone is 2 deep, four
    // times one step, so it cannot be jumped over.
    for (int i = 0; i < 60 && reports() == 0; ++i) {
        car.set_position(car.position() + Vec3(0, 0, 0.5f));
        engine.tick(1.f / 60);
    }
    EXPECT_EQ(probe("Interface").count("game_is_ended true"), 1);
}

TEST_F(CarStatusTest, AStandingShowsForFiveSecondsAtMostOnceInTwentyFive) {
    start("Level_Race");
    auto& badge = *player->positionStatusShower->get_component<MeshRenderer>();
    player->Show_YourPosition(2);
    EXPECT_EQ(badge.material, player->positions[2]);
    run_seconds(3.f);
    // Refused at 3 s. Had it restarted the five seconds, the badge would still be up at 6 s, when
    // the check below expects it hidden.
    player->Show_YourPosition(1);
    run_seconds(3.f);
    player->Show_YourPosition(0);
    EXPECT_EQ(badge.material, player->transparent);  // hidden after 5 s, the later ones not shown
    EXPECT_EQ(player->car_Position, 0);              // but the last standing is kept
    run_seconds(18.5f);                              // 24.5 s after the first standing
    EXPECT_FALSE(player->can_Show_Pos);
    // 25.5 s after the first standing, just past the limit of 25.
    run_seconds(1.f);
    EXPECT_TRUE(player->can_Show_Pos);
    player->Show_YourPosition(3);
    EXPECT_EQ(badge.material, player->positions[3]);
}

TEST_F(CarStatusTest, AComputerCarsStandingDoesNotMoveThePlayersPlace) {
    start("Level_Race");
    player->car_Position = 1;
    // The standing goes to the computer car; written to the player's car by mistake, it would turn
    // the 1 into 3.
    starter().AI_Car_Objs[0]->get_component<CarStatus>()->Show_YourPosition(3);
    EXPECT_EQ(player->car_Position, 1);
}

TEST_F(CarStatusTest, TheStandingsLineShowsTheCarsName) {
    start("Level_Race");
    player->Show_ui_YourPosition(2);
    // Places count from 0 and the lines from 1, so place 2 is written to Line_3.
    EXPECT_EQ(text("Interface/Line_3"), "You");
    player->Show_ui_YourPosition(9);  // beyond the list: nothing to write
}

TEST_F(CarStatusTest, AnOverturnedCarGoesBackToTheLastWaypointFacingItsWay) {
    start("Level_Race");
    Collider& wp = way_point(90);
    wp.object().set_position({10, 0, 20});
    player->on_trigger_enter(wp);
    player->object().set_euler_angles({0, 30, 170});
    player->Reset_In_Middle();
    // The car is set down 3 above the waypoint's height of 0. Its own heading of 30 gives way to
    // the waypoint's 90, and the roll of 170 is gone.
    EXPECT_NEAR(player->object().position().y, 3.f, 1e-4f);
    EXPECT_NEAR(player->object().position().x, 10.f, 1e-4f);
    EXPECT_NEAR(player->object().euler_angles().y, 90.f, 1e-3f);
    EXPECT_NEAR(player->object().up().y, 1.f, 1e-4f);
}

TEST_F(CarStatusTest, WithoutAWaypointTheCarIsStoodUpWhereItIs) {
    start("Level_Race");
    GameObject& car = player->object();
    car.set_position({5, 1, 5});
    car.set_euler_angles({0, 45, 120});
    player->Reset_In_Middle();
    // Lifted by the same 3, here from the car's own height: 1 + 3 = 4. The place along x is kept.
    EXPECT_NEAR(car.position().y, 4.f, 1e-4f);
    EXPECT_NEAR(car.position().x, 5.f, 1e-4f);
    EXPECT_NEAR(car.up().y, 1.f, 1e-4f);
}

TEST_F(CarStatusTest, OneCountdownCameraAtATime) {
    start("Level_Race");
    player->Enable_Animation_Camera(2);
    EXPECT_THAT(
        std::vector<bool>({player->animation_Cameras[0]->active_self(), player->animation_Cameras[1]->active_self(),
                           player->animation_Cameras[2]->active_self(), player->animation_Cameras[3]->active_self()}),
        ElementsAre(false, false, true, false));
    // Switching to another camera must turn the previous one off without a call to
    // off_Animation_Cam.
    player->Enable_Animation_Camera(1);
    EXPECT_FALSE(player->animation_Cameras[2]->active_self());
    EXPECT_TRUE(player->animation_Cameras[1]->active_self());
    player->off_Animation_Cam();
    EXPECT_FALSE(player->animation_Cameras[1]->active_self());
}

TEST_F(CarStatusTest, ThePlayersMinimapMarkerIsShown) {
    start("Level_Race");
    EXPECT_TRUE(player->miniMap_Indicator->active_self());
    EXPECT_FALSE(starter().AI_Car_Objs[0]->get_component<CarStatus>()->miniMap_Indicator);
}

}  // namespace
}  // namespace velkaro::test
