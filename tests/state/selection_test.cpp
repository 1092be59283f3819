#include "state/selection.hpp"

#include <gtest/gtest.h>

#include <string>

#include "platform/store/prefs.hpp"
#include "state/game_data.hpp"
#include "state/game_manager1.hpp"
#include "state/statics.hpp"
#include "state_fixture.hpp"

namespace velkaro {
namespace {

using test::static_field;

using SelectionTest = test::StateTest;

void expect_fresh() {
    EXPECT_EQ(Selection::level(), 0);
    EXPECT_EQ(Selection::level_to_play(), 1);
    EXPECT_FALSE(Selection::menu_opens_on_levels());
    EXPECT_EQ(Selection::take_garage_return(), "");
}

TEST_F(SelectionTest, AFreshRunHoldsNoChoiceAndStoresVehicleOneWhenFirstAsked) {
    expect_fresh();
    ASSERT_FALSE(prefs().has_key("weapon_sel_1"));
    EXPECT_EQ(Selection::vehicle(), 1);
    EXPECT_EQ(prefs().get_int("weapon_sel_1", -1), 1);
}

// The next run (or test) starts afresh on every choice of the run, while the
// vehicle, which lives in the store, stays chosen.
TEST_F(SelectionTest, ANewRunForgetsTheRunsChoicesButKeepsTheVehicle) {
    Selection::choose_level(6);
    Selection::leave_game_for_garage("3");
    Selection::choose_vehicle(4);

    StaticsRegistry::instance().reset_all();

    expect_fresh();
    EXPECT_EQ(Selection::vehicle(), 4);
}

TEST_F(SelectionTest, LevelsChosenAreWhatTheGameplayScenesPlay) {
    struct Case {
        const char* name;
        void (*choose)();
        int level;
        int level_to_play;
    };
    const Case cases[] = {
        {"the level button", [] { Selection::choose_level(7); }, 7, 7},
        {"a race point past the levels", [] { Selection::choose_level(21); }, 21, 21},
        {"the classic race after a level", [] { Selection::choose_level(7), Selection::start_classic_race(); }, 0, 1},
        // A bad number is the gameplay scene's to report, not repaired here.
        {"a negative number", [] { Selection::choose_level(-2); }, -2, -2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::FreshRun::start_afresh();
        c.choose();
        EXPECT_EQ(Selection::level(), c.level);
        EXPECT_EQ(Selection::level_to_play(), c.level_to_play);
        EXPECT_EQ(static_field("GameManager.level_no").get().as_int(), c.level);
    }
}

TEST_F(SelectionTest, TheUpgradeButtonsWayBackIsTakenOnce) {
    Selection::leave_game_for_garage("2");

    EXPECT_TRUE(Selection::menu_opens_on_levels());
    EXPECT_EQ(Selection::take_garage_return(), "2");
    EXPECT_EQ(Selection::take_garage_return(), "");
    // Opening on the level selection is for the rest of the run.
    EXPECT_TRUE(Selection::menu_opens_on_levels());
}

TEST_F(SelectionTest, LeavingByNextLeavesNoWayBackToTheGarage) {
    Selection::leave_game_for_menu();

    EXPECT_TRUE(Selection::menu_opens_on_levels());
    EXPECT_EQ(Selection::take_garage_return(), "");
}

TEST_F(SelectionTest, DriverAndVehicleAreOneNumberInTheStore) {
    Selection::choose_driver(2);
    EXPECT_EQ(Selection::vehicle(), 2);
    EXPECT_EQ(prefs().get_int("weapon_sel_1"), 2);
    EXPECT_EQ(game_data::Instance()->get_ist_weapon_no(), 2);

    game_data::Instance()->set_ist_weapon_no(5);
    EXPECT_EQ(Selection::vehicle(), 5);

    // Read as stored: the gameplay scene repairs a number below 1.
    prefs().set_int("weapon_sel_1", 0);
    EXPECT_EQ(Selection::vehicle(), 0);
}

// The console and scene scripts write the old names; the selection reads
// what they wrote, and they read what it chose.
TEST_F(SelectionTest, TheOldNamesAreTheSelectionsOwnValues) {
    ASSERT_TRUE(static_field("GameManager.level_no").set(Value(9)));
    EXPECT_EQ(Selection::level(), 9);
    EXPECT_EQ(static_field("GameManager.level_no").type, "int");

    ASSERT_TRUE(static_field("GameManager1.garage_return_scene").set(Value(std::string("3"))));
    EXPECT_EQ(GameManager1::garage_return_scene, "3");
    EXPECT_EQ(Selection::take_garage_return(), "3");
    EXPECT_EQ(static_field("GameManager1.garage_return_scene").get().as_string(), "");

    GameManager1::make_character_selection = true;
    EXPECT_TRUE(Selection::menu_opens_on_levels());
    Selection::choose_level(4);
    EXPECT_EQ(static_field("GameManager.level_no").get().as_int(), 4);
}

}  // namespace
}  // namespace velkaro
