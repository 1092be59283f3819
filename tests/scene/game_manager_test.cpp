// The game-end arbiter, the unlock guard and the zone-touch end of level.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/cars/vehicle_controller.hpp"
#include "platform/collision/colliders.hpp"
#include "race_scene.hpp"
#include "scene/car_level_fail_complete.hpp"
#include "scene/game_manager.hpp"
#include "scene/level_complete_check.hpp"
#include "scene/level_start_position.hpp"
#include "state/pref_keys.hpp"

namespace velkaro::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Tests how a game's end is decided and reported, on a bare engine without a loaded scene. The
// arbiter and a MessageSpy sit on the same object, so the spy hears the arbiter's reports and can
// also hear messages sent in to it. An outcome is set first, then the end is called, and a latch
// lets only the first end through. ZoneTouchEnd adds a car whose win and lose contacts lead to
// that same arbiter, while the unlock tests depend only on a stored preference.
class GameManagerTest : public RaceSceneTest {
protected:
    GameManagerTest() {
        interface_object = engine.create_object("Interface");
        interface_object->set_tag("ingamegui");
        results = interface_object->add_component<MessageSpy>();
        arbiter = interface_object->add_component<GameManager>();
    }
    // Kept out of the constructor so that a test can also run without a cue player. Call it before
    // the end whose cue is to be heard.
    MessageSpy* add_cues() {
        GameObject* cues = engine.create_object("Cues");
        cues->set_tag("interactive_sound");
        return cues->add_component<MessageSpy>();
    }
    // These point to things the engine created; the fixture does not delete them.
    GameObject* interface_object;
    MessageSpy* results;
    GameManager* arbiter;
};

TEST_F(GameManagerTest, TheFirstEndIsReportedWithItsOutcomeAndTheCue) {
    MessageSpy* cues = add_cues();
    // call_game_end takes no argument: it reports whatever outcome this flag holds, so the flag
    // has to be set first.
    arbiter->is_game_status = true;
    arbiter->call_game_end();
    EXPECT_THAT(results->heard, ElementsAre("game_is_ended true"));
    EXPECT_THAT(cues->heard, ElementsAre("play_mission_accomplished"));
    EXPECT_TRUE(arbiter->is_game_ended());
}

TEST_F(GameManagerTest, LaterEndsAreIgnoredWhateverTheirOutcome) {
    MessageSpy* cues = add_cues();
    // This first message closes the game as lost; the win and the second loss that follow find the
    // latch set.
    engine.send_message(*interface_object, "player_dead");
    engine.send_message(*interface_object, "player_won");
    engine.send_message(*interface_object, "game_lost_called");
    // The spy hears the later "player_won" too; no second report follows it.
    EXPECT_THAT(results->heard, ElementsAre("game_is_ended false", "player_won"));
    EXPECT_EQ(cues->count("play_mission_accomplished"), 1);
}

TEST_F(GameManagerTest, EachMessageSetsItsOutcome) {
    struct Case {
        const char* message;
        const char* reported;
    };
    for (Case c : {Case{"player_won", "game_is_ended true"}, Case{"player_dead", "game_is_ended false"},
                   Case{"game_lost_called", "game_is_ended false"}}) {
        SCOPED_TRACE(c.message);
        // Reopens the latch that the previous message closed; without this only the first case
        // would produce a report.
        arbiter->game_end_called = false;
        arbiter->is_game_status = !arbiter->is_game_status;
        results->heard.clear();
        engine.send_message(*interface_object, c.message);
        // Contains, not an exact list, because the spy also records "player_won" itself; the count
        // below still holds the reports to one.
        EXPECT_THAT(results->heard, Contains(c.reported));
        EXPECT_EQ(results->count("game_is_ended true") + results->count("game_is_ended false"), 1);
    }
}

TEST_F(GameManagerTest, WithoutACuePlayerTheEndIsStillReported) {
    // No outcome was set, so the flag's initial false is reported as a loss.
    arbiter->call_game_end();
    EXPECT_EQ(results->count("game_is_ended false"), 1);
}

TEST_F(GameManagerTest, StartingClearsTheCountsOfTheOnFootGame) {
    GameManager::humvee_destroyed = 4;
    GameManager::soldier_killed = 2;
    GameManager::waves_completed = true;
    GameManager::level_no = 7;
    arbiter->is_game_end = true;
    // The arbiter already existed when the values were set, so it is its first frame that clears
    // them, not its construction.
    engine.tick(1.f / 60);
    EXPECT_EQ(GameManager::humvee_destroyed, 0);
    EXPECT_EQ(GameManager::soldier_killed, 0);
    EXPECT_FALSE(GameManager::waves_completed);
    EXPECT_FALSE(arbiter->is_game_end);
    // The level number is left alone: it is picked before the level starts, and clearing it with
    // the counts would lose that choice.
    EXPECT_EQ(GameManager::level_no, 7);
}

TEST_F(GameManagerTest, TheLevelNumberIsARegisteredStatic) {
    GameManager::level_no = 5;
    const StaticField* field = StaticsRegistry::instance().find("GameManager.level_no");
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->get().as_int(), 5);
    // Resets every registered static, not just this one; the field is then read directly to show
    // that the registry writes to the real variable.
    StaticsRegistry::instance().reset_all();
    EXPECT_EQ(GameManager::level_no, 0);
}

struct UnlockCase {
    int unlocked;  // -1: absent
    bool visible;
};

class UnlockGuard : public RaceSceneTest, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(UnlockGuard, TheObjectShowsOnlyOnceMoreLevelsThanItsThresholdAreOpen) {
    // For -1 nothing is written, so the guard meets a missing key and has to treat it as too few
    // levels.
    if (GetParam().unlocked >= 0) prefs().set_int(pref_keys::levels_unlocked, GetParam().unlocked);
    GameObject* guarded = engine.create_object("Guarded");
    guarded->add_component<level_complete_check>();
    engine.tick(1.f / 60);
    EXPECT_EQ(guarded->active_self(), GetParam().visible);
}

// 5 hides the object and 6 shows it, so the count must be above 5, not equal to it.
INSTANTIATE_TEST_SUITE_P(Table, UnlockGuard,
                         ::testing::Values(UnlockCase{5, false}, UnlockCase{6, true}, UnlockCase{-1, false},
                                           UnlockCase{12, true}));

TEST_F(RaceSceneTest, TheUnlockGuardChecksAgainEachTimeItIsShown) {
    prefs().set_int(pref_keys::levels_unlocked, 6);
    GameObject* guarded = engine.create_object("Guarded");
    guarded->add_component<level_complete_check>();
    engine.tick(1.f / 60);
    guarded->set_active(false);
    prefs().set_int(pref_keys::levels_unlocked, 2);
    // No tick follows, so the check has to run inside this call and switch the object off again
    // before it returns.
    guarded->set_active(true);
    EXPECT_FALSE(guarded->active_self());
}

class ZoneTouchEnd : public GameManagerTest {
protected:
    ZoneTouchEnd() {
        env = engine.create_object("Env");
        env->set_tag("env");
        fireworks = engine.create_object("Fireworks", env);
        // Starts hidden, so fireworks seen later can only come from a win.
        fireworks->set_active(false);
        env->add_component<Level_Start_Position>()->Fireworks = fireworks;
        car = engine.create_object("Bike");
        car->add_component<VehicleController>();
        box = car->add_component<BoxCollider>();
        end = car->add_component<Car_Level_Fail_Complete>();
        // Runs the first frame now, so that the arbiter's clearing of its end state is over before
        // a test touches a zone.
        engine.tick(1.f / 60);
    }
    // The handlers are called directly, so the box is not made a trigger and serves for both
    // entering and touching.
    Collider& zone(const std::string& tag) {
        GameObject* z = engine.create_object(tag);
        z->set_tag(tag);
        return *z->add_component<BoxCollider>();
    }
    GameObject* env;
    GameObject* fireworks;
    GameObject* car;
    BoxCollider* box;
    Car_Level_Fail_Complete* end;
};

TEST_F(ZoneTouchEnd, EnteringTheWinZoneWinsWithFireworks) {
    end->on_trigger_enter(zone("win"));
    EXPECT_THAT(results->heard, ElementsAre("game_is_ended true"));
    EXPECT_TRUE(fireworks->active_self());
}

TEST_F(ZoneTouchEnd, EnteringTheLoseZoneLoses) {
    end->on_trigger_enter(zone("lose"));
    EXPECT_THAT(results->heard, ElementsAre("game_is_ended false"));
    EXPECT_FALSE(fireworks->active_self());
}

TEST_F(ZoneTouchEnd, AnyOtherTriggerEndsNothing) {
    end->on_trigger_enter(zone("Untagged"));
    EXPECT_THAT(results->heard, IsEmpty());
}

TEST_F(ZoneTouchEnd, TouchingTheLoseZoneSwitchesOffTheCarsBoxAndLoses) {
    end->on_collision_enter(zone("lose"));
    // Only a losing touch switches the car's box off; after a winning one it stays on, as the next
    // test checks.
    EXPECT_FALSE(box->enabled());
    EXPECT_EQ(results->count("game_is_ended false"), 1);
}

TEST_F(ZoneTouchEnd, TouchingTheWinZoneWinsAndOtherTouchesDoNothing) {
    // A touch with an ordinary surface comes first and must leave the game open, or the win after
    // it would go unreported.
    end->on_collision_enter(zone("road"));
    EXPECT_THAT(results->heard, IsEmpty());
    end->on_collision_enter(zone("win"));
    EXPECT_TRUE(box->enabled());
    EXPECT_TRUE(fireworks->active_self());
    EXPECT_EQ(results->count("game_is_ended true"), 1);
}

}  // namespace
}  // namespace velkaro::test
