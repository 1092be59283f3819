// Career play on a small city: the race points offered, a race built from a
// point, its timeline with the grid, flag and countdown, pauses, and the
// return to the city after the finish.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/cars/ai_driver_component.hpp"
#include "platform/cars/vehicle_controller.hpp"
#include "platform/engine.hpp"
#include "platform/log.hpp"
#include "platform/scene_manager.hpp"
#include "platform/store/prefs.hpp"
#include "platform/ui.hpp"
#include "presentation/fade_manager.hpp"
#include "racing/career_mode_manager.hpp"
#include "racing/level_start_countdown.hpp"
#include "scene/car_status.hpp"
#include "scene/game_manager.hpp"
#include "scene/game_starter.hpp"
#include "state/game_data.hpp"
#include "state/pref_keys.hpp"
#include "support/fresh_run.hpp"
#include "support/message_spy.hpp"

namespace velkaro::test {
namespace {

using ::testing::ElementsAre;

std::filesystem::path career_data() {
    return std::filesystem::path(VELKARO_SOURCE_DIR) / "tests" / "career" / "fixtures" / "data";
}

// The constructor makes the scenes known but loads none, so a test can set preferences and static
// game state first and then call start. The accessors look their objects up anew on each call,
// because races create and remove objects.
class CareerRace : public FreshRun {
protected:
    CareerRace() : engine(career_data()) { engine.scenes().scan(career_data() / "scenes"); }

    void start() {
        ASSERT_TRUE(engine.scenes().load("City_Career"));
        engine.tick(1.f / 60);
    }
    // Adding a half rounds to the nearest number of frames: 0.9 s is 54 ticks and 0.2 s is 12.
    // Plain truncation could lose a frame to float error and move a check across its deadline.
    void run_seconds(float seconds, float dt = 1.f / 60) {
        for (int i = 0, n = int(seconds / dt + 0.5f); i < n; ++i) engine.tick(dt);
    }
    // Many of the tests ask after objects that are switched off, so the lookup has to return those
    // as well.
    GameObject* object(const std::string& path) const { return engine.find_any(path); }
    CareerMode_Manager& career() const { return *object("Career")->get_component<CareerMode_Manager>(); }
    game_starter& starter() const { return *object("game_starter")->get_component<game_starter>(); }
    // Not to be kept across the end of a race: the return to the city puts another car here.
    GameObject* player_car() const { return starter().Player_Car.get(); }
    std::string text(const std::string& path) const { return object(path)->get_component<TextLabel>()->text; }
    // This is the object's own switch; a parent that is off does not show in it.
    bool on(const std::string& path) const { return object(path)->active_self(); }
    std::vector<bool> race_points() const {
        std::vector<bool> shown;
        for (int k = 1; k <= 5; ++k) shown.push_back(on("Race_Point_" + std::to_string(k)));
        return shown;
    }
    int cars() const { return int(engine.find_all_with_tag("car").size()); }
    float distance(GameObject* a, const std::string& b) const {
        return glm::distance(a->position(), object(b)->position());
    }

    Engine engine;
};

// One row: the stored count of unlocked levels, the points it should show, and what the chosen
// level and the stored count should be after the start.
struct UnlockedCase {
    int stored;  // -1: no entry
    std::vector<bool> shown;
    int level_no_after;  // the level chosen beforehand is 4
    int stored_after;
};

class RacePoints : public CareerRace, public ::testing::WithParamInterface<UnlockedCase> {};

TEST_P(RacePoints, TheUnlockedLevelsAreOfferedAtOnceWithinTheCitysPoints) {
    const UnlockedCase c = GetParam();
    // For -1 nothing is written, which sets a missing entry apart from a stored 0.
    if (c.stored >= 0) prefs().set_int(pref_keys::levels_unlocked, c.stored);
    GameManager::level_no = 4;
    // Set the wrong way round, so the check below proves that the start clears it.
    game_data::is_game_end = true;
    start();
    EXPECT_EQ(race_points(), c.shown);
    EXPECT_EQ(GameManager::level_no, c.level_no_after);
    EXPECT_EQ(prefs().get_int(pref_keys::levels_unlocked), c.stored_after);
    EXPECT_FALSE(game_data::is_game_end);
    EXPECT_FALSE(on("Standings"));
    EXPECT_FALSE(on("Flag"));
    EXPECT_FALSE(on("Arrows_1"));
    EXPECT_FALSE(on("Arrows_2"));
}

// A missing entry is stored as 1, while a stored 0 stays 0 yet still shows the first point and
// sets the chosen level to 1. With 3 unlocked the chosen 4 stays, although its point is hidden. 6
// and 9 show all five points and move the chosen level to 5, with the stored count left alone.
INSTANTIATE_TEST_SUITE_P(Table, RacePoints,
                         ::testing::Values(UnlockedCase{-1, {true, false, false, false, false}, 4, 1},
                                           UnlockedCase{0, {true, false, false, false, false}, 1, 0},
                                           UnlockedCase{3, {true, true, true, false, false}, 4, 3},
                                           UnlockedCase{9, {true, true, true, true, true}, 5, 9},
                                           UnlockedCase{6, {true, true, true, true, true}, 5, 6}));

TEST_F(CareerRace, ARacePointBuildsTheLevelAndItsTrackAtOnce) {
    prefs().set_int(pref_keys::levels_unlocked, 3);
    start();
    // No tick follows before the checks, so everything they look at has to be done inside this
    // call.
    career().Start_Race(2);
    EXPECT_EQ(race_points(), std::vector<bool>(5, false));
    GameObject* level = engine.find_with_tag("Car_Level");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->name(), "Career_Level_2");
    EXPECT_EQ(level->position(), Vec3(500, 0, 0));
    EXPECT_EQ(career().level.get(), level);
    EXPECT_EQ(career().track_Num, 2);
    ASSERT_TRUE(career().track);
    EXPECT_EQ(career().track->name(), "Track_2");
    EXPECT_TRUE(on("Standings"));
    EXPECT_TRUE(on("Arrows_2"));
    EXPECT_FALSE(on("Arrows_1"));
    EXPECT_EQ(cars(), 1);  // the grid comes a second later
}

TEST_F(CareerRace, TheTimelineRunsGridFlagAndCountdownOnTheGameClock) {
    start();
    career().Start_Race(2);
    // The checks straddle each deadline by about 0.1 s: 0.9 and 1.1 s around the grid at 1 s, then
    // 2.7 and 2.9 s around the countdown at 2.8 s.
    run_seconds(0.9f);
    EXPECT_GT(distance(player_car(), "Career_Level_2/Grid_Player"), 100.f);
    EXPECT_FALSE(on("Flag"));

    run_seconds(0.2f);  // +1 s: grid, flag, race display
    EXPECT_LT(distance(player_car(), "Career_Level_2/Grid_Player"), 0.5f);
    // The player and this level's one rival.
    EXPECT_EQ(cars(), 2);
    EXPECT_TRUE(on("Flag"));
    EXPECT_FALSE(on("Interface/City_Display"));
    EXPECT_TRUE(on("Interface/Race_Display"));
    EXPECT_EQ(text("Interface/Lap"), "1/2");  // the lap being driven
    EXPECT_EQ(text("Interface/Total_Laps"), "2");
    EXPECT_TRUE(object("Fader")->get_component<FadeManager>()->is_fade_out);
    // The view was put behind the car at once, not eased across the city.
    EXPECT_LT(glm::distance(object("Main_Camera")->position(), player_car()->position()), 15.f);
    EXPECT_FALSE(on("Countdown"));

    run_seconds(1.6f);
    EXPECT_FALSE(on("Countdown"));
    EXPECT_TRUE(on("Flag"));
    run_seconds(0.2f);  // +2.8 s: the countdown display takes over
    EXPECT_TRUE(on("Countdown"));
    EXPECT_FALSE(on("Flag"));
    // The ordinary start panel and the starter component stay off; in a career race the countdown
    // display does the starting.
    EXPECT_FALSE(on("Start_Panel"));
    EXPECT_FALSE(starter().enabled());
}

TEST_F(CareerRace, PausesLengthenBothWaits) {
    start();
    career().Start_Race(1);
    run_seconds(0.5f);
    // Ticks go on at a time scale of 0, so a wait counted in frames or unscaled time would run out
    // here. In game time the flag checks fall at 0.9 and 1.1 s.
    engine.set_time_scale(0.f);
    run_seconds(5.f);
    engine.set_time_scale(1.f);
    run_seconds(0.4f);
    EXPECT_FALSE(on("Flag"));
    run_seconds(0.2f);
    EXPECT_TRUE(on("Flag"));

    // Game time is 2.1 s when the second pause begins; the checks after it fall at 2.7 and 2.9 s,
    // around the countdown at 2.8 s.
    run_seconds(1.f);
    engine.set_time_scale(0.f);
    run_seconds(5.f);
    EXPECT_FALSE(on("Countdown"));
    engine.set_time_scale(1.f);
    run_seconds(0.6f);
    EXPECT_FALSE(on("Countdown"));
    run_seconds(0.2f);
    EXPECT_TRUE(on("Countdown"));
}

TEST_F(CareerRace, ARacePointOfLevelZeroRacesLevelOne) {
    start();
    // Start_Race gets the 0 as well. It races level 1 through its own level_Num and leaves the
    // shared level_no as it was.
    GameManager::level_no = 0;  // as the point wrote it
    career().Start_Race(0);
    EXPECT_EQ(career().level_Num, 1);
    ASSERT_TRUE(career().level);
    EXPECT_EQ(career().level->name(), "Career_Level_1");
    EXPECT_EQ(career().track->name(), "Track_1");
    EXPECT_EQ(GameManager::level_no, 0);
    run_seconds(1.1f);
    // The player and the two rivals of level 1.
    EXPECT_EQ(cars(), 3);
}

TEST_F(CareerRace, ALevelWithoutATemplateBuildsNothingButHidesThePoints) {
    // All five levels are unlocked, so the points were showing before the call and their hiding is
    // its doing.
    prefs().set_int(pref_keys::levels_unlocked, 5);
    start();
    career().Start_Race(5);
    EXPECT_EQ(race_points(), std::vector<bool>(5, false));
    EXPECT_EQ(engine.find_with_tag("Car_Level"), nullptr);
    EXPECT_FALSE(career().track);
    EXPECT_FALSE(on("Standings"));
    // The one-second wait still runs out, but with no level there is no grid: the car stays and a
    // log line says why.
    run_seconds(1.1f);
    EXPECT_EQ(cars(), 1);
    const Vec3 car = player_car()->position(), city = object("City_Start")->position();
    // Compared on the ground plane alone, so the car's height above the marker does not matter.
    EXPECT_NEAR(glm::distance(Vec2(car.x, car.z), Vec2(city.x, city.z)), 0.f, 0.01f);  // still in the city
    EXPECT_THAT(take_log_lines(), ::testing::Contains("no level record to put the cars on"));
}

TEST_F(CareerRace, ALevelWhoseTrackIsMissingStillPutsTheCarsOnTheGrid) {
    start();
    career().Start_Race(3);
    ASSERT_TRUE(career().level);
    // The track number comes from the level and need not equal the level's own: level 3 asks for
    // track 7, which this data does not have.
    EXPECT_EQ(career().track_Num, 7);
    EXPECT_FALSE(career().track);
    EXPECT_FALSE(on("Standings"));
    run_seconds(1.1f);
    // The grid belongs to the level and not to the track, so the cars are placed all the same.
    EXPECT_LT(distance(player_car(), "Career_Level_3/Grid_Player"), 0.5f);
    EXPECT_EQ(cars(), 2);
}

TEST_F(CareerRace, ARaceFinishedSecondReturnsToTheCityTwoSecondsLaterInANewCar) {
    start();
    GameManager::level_no = 1;
    career().Start_Race(1);
    // Just past the 2.8 s at which the countdown display comes on.
    run_seconds(2.9f);
    ASSERT_TRUE(on("Countdown"));

    // The countdown display's animation calls these.
    auto* steps = object("Countdown/Steps")->get_component<Level_Start_Countdown>();
    GameObject* first_car = player_car();
    steps->PlaySFX(3);
    EXPECT_TRUE(on("Career_Car/Cam_3"));
    // Clearing the reference makes the next call find the player's car again, which it must do
    // even for a step it does not know.
    steps->player_obj = nullptr;
    steps->PlaySFX(5);  // no such step: nothing changes but the car it found
    EXPECT_EQ(steps->player_obj.get(), first_car);
    EXPECT_TRUE(on("Career_Car/Cam_3"));
    steps->PlaySFX(4);
    EXPECT_FALSE(on("Career_Car/Cam_3"));
    steps->Start_Race();
    steps->destroy();
    EXPECT_FALSE(on("Countdown"));
    for (const Ref<GameObject>& rival : starter().AI_Car_Objs) {
        // Start_Race lets the rivals go: their drivers are switched on and the handbrakes
        // released.
        EXPECT_TRUE(rival->get_component<AiDriverComponent>()->enabled());
        EXPECT_EQ(rival->get_component<VehicleController>()->handbrake_input, 0.f);
    }
    // Checked here so that finding none after the return shows a removal and not an object that
    // never was.
    ASSERT_EQ(engine.find_all_with_tag("Nos_Obj").size(), 1u);

    auto* status = first_car->get_component<CarStatus>();
    // Positions count from zero, so 1 is second place and reads 2ND.
    status->car_Position = 1;
    status->End_Game();
    EXPECT_EQ(text("Interface/Victory_Place"), "2ND");
    // The whole list is compared, so a second message or a different argument fails as well.
    EXPECT_EQ(object("Interface")->get_component<MessageSpy>()->heard,
              (std::vector<std::string>{"game_is_ended false"}));

    // 1.9 and 2.1 s after the finish, on either side of the two-second wait. Until then the car
    // and the track must stay.
    run_seconds(1.9f);
    EXPECT_EQ(player_car(), first_car);
    EXPECT_TRUE(career().track);
    run_seconds(0.2f);
    ASSERT_NE(player_car(), nullptr);
    // From here first_car serves for comparison alone; its object may be gone, so it must not be
    // followed.
    EXPECT_NE(player_car(), first_car);
    EXPECT_LT(distance(player_car(), "City_Start"), 0.5f);
    EXPECT_EQ(cars(), 1);
    // Both the level and its track must be gone from the scene, not merely dropped from the
    // career's references.
    EXPECT_EQ(engine.find_with_tag("Car_Level"), nullptr);
    EXPECT_EQ(engine.find_with_tag("env"), nullptr);
    EXPECT_FALSE(career().track);
    EXPECT_FALSE(career().level);
    EXPECT_TRUE(engine.find_all_with_tag("Nos_Obj").empty());
    EXPECT_FALSE(on("Standings"));
    // The city as before the race: the unlocked level's point offered again,
    // the raced track's arrows and the race display put away.
    EXPECT_EQ(race_points(), (std::vector<bool>{true, false, false, false, false}));
    EXPECT_FALSE(on("Arrows_1"));
    EXPECT_FALSE(on("Interface/Race_Display"));
    // Still the one message from the finish: the return to the city sends no other.
    EXPECT_EQ(object("Interface")->get_component<MessageSpy>()->heard.size(), 1u);
}

}  // namespace
}  // namespace velkaro::test
