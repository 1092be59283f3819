// The main menu: the panel a player arrives on, the first-run entries, the
// ways between the panels, the controls, the loudness toggles, the store
// opened over the current panel, the exit questions and the settings sliders.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "frontend/main_menu_1.hpp"
#include "platform/application.hpp"
#include "platform/engine.hpp"
#include "platform/game_object.hpp"
#include "platform/input.hpp"
#include "platform/log.hpp"
#include "platform/scene_manager.hpp"
#include "platform/screen.hpp"
#include "platform/store/prefs.hpp"
#include "platform/ui.hpp"
#include "scene/game_manager.hpp"
#include "state/game_manager1.hpp"
#include "state/statics.hpp"
#include "support/fresh_run.hpp"
#include "support/message_spy.hpp"

namespace velkaro::test {
namespace {

using ::testing::ElementsAre;

const std::filesystem::path fixtures = std::filesystem::path(VELKARO_SOURCE_DIR) / "tests/frontend/fixtures/menu";

// Tests write the stored entries first, then call arrive() and drive the menu by its methods.
// Panels are checked by their active flags, sounds and messages by the spies placed in the scene.
class MainMenu : public FreshRun {
protected:
    // Whatever the menu should find on arrival must be stored before this call. The tick lets it
    // start and pick its first panel. A test may arrive several times; the pointer is fetched anew
    // because the loaded scene brings a new menu.
    void arrive() {
        engine.scenes().scan(fixtures / "scenes");
        ASSERT_TRUE(engine.scenes().load("Menu_Panels"));
        engine.tick(1.f / 60);
        menu = engine.find("Menu")->get_component<main_menu_1>();
    }
    // Reads the object's own flag. find_any is needed since most questions here are about panels
    // that may be hidden.
    bool shown(const std::string& panel) const { return engine.find_any("Canvas/" + panel)->active_self(); }
    // The spy's list grows through the test, so an expectation must name everything heard since
    // the scene loaded. An entry is the message name, followed by its argument where there is one,
    // as in "start_loading 1".
    std::vector<std::string>& heard_by(const std::string& object) const {
        return engine.find_any(object)->get_component<MessageSpy>()->heard;
    }
    Slider& slider(const std::string& name) const {
        return *engine.find_any("Canvas/Settings/" + name)->get_component<Slider>();
    }

    Engine engine{fixtures};
    main_menu_1* menu = nullptr;
};

TEST_F(MainMenu, TheFirstArrivalWritesTheMenuEntriesAndKeepsTheScreenAwake) {
    // Stored before the arrival to show that the first-run entries fill gaps and do not overwrite
    // a count already there.
    prefs().set_int("total_coins", 500);
    arrive();
    const PrefsStore& store = prefs();
    EXPECT_EQ(store.get_int("total_coins"), 500);
    EXPECT_EQ(store.get_int("levels_unlocked"), 1);
    EXPECT_EQ(store.get_int("control_type"), 0);
    EXPECT_EQ(store.get_int("consent_taken_or_not"), 1);
    EXPECT_EQ(store.get_int("Playing_first_time"), 1);
    EXPECT_EQ(store.get_float("sen_value"), 0.5f);
    EXPECT_EQ(store.get_float("music_value"), 1.f);
    EXPECT_EQ(store.get_int("yes_no_rate_us"), 1);
    EXPECT_EQ(store.get_string("like_game"), "yes");
    EXPECT_EQ(menu->levels_unlocked, 1);
    EXPECT_EQ(engine.screen().sleep_timeout, Screen::NeverSleep);
    EXPECT_EQ(engine.screen().orientation, Screen::Orientation::LandscapeLeft);
}

TEST_F(MainMenu, WhichPanelAPlayerArrivesOn) {
    struct Case {
        const char* name;
        const char* country;
        bool language_chosen;
        bool from_next;
        bool main, languages, levels;
        bool language_stored;
    };
    // The panels do not exclude one another: coming back from next shows the levels together with
    // the main panel or, on a first visit, with the languages. The country "Pakistan" stands for a
    // failed lookup; it skips the language question and stores no language.
    const Case cases[] = {
        {"first visit", "Norway", false, false, false, true, false, true},
        {"first visit, lookup failed", "Pakistan", false, false, true, false, false, false},
        {"language chosen", "Norway", true, false, true, false, false, true},
        {"back from next", "Norway", true, true, true, false, true, true},
        {"back from next, first visit", "Norway", false, true, false, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the former row stored, or its language choice would decide this row too.
        start_afresh();
        prefs().set_string("which_country", c.country);
        if (c.language_chosen) prefs().set_int("language_selected", 2);
        // A static that outlives the scene, so it is set for every row, to false as well as to
        // true, before the menu reads it.
        GameManager1::make_character_selection = c.from_next;
        arrive();
        EXPECT_EQ(shown("Main"), c.main);
        EXPECT_EQ(shown("Languages"), c.languages);
        EXPECT_EQ(shown("Levels"), c.levels);
        EXPECT_EQ(prefs().has_key("language_selected"), c.language_stored);
        // Without a choice by the player, the arrival itself stores language 1 while it shows the
        // language panel.
        if (!c.language_chosen && c.language_stored) {
            EXPECT_EQ(prefs().get_int("language_selected"), 1);
        }
    }
}

TEST_F(MainMenu, FromPlayThroughALevelToTheLoading) {
    // With a language stored the menu arrives on the main panel instead of the languages.
    prefs().set_int("language_selected", 1);
    arrive();
    menu->play_btn_presssed();
    EXPECT_FALSE(shown("Main"));
    EXPECT_TRUE(shown("Levels"));
    EXPECT_FALSE(shown("Sparkles"));
    EXPECT_THAT(heard_by("Main Camera"), ElementsAre("Click"));
    menu->level_btn_pressed(7);
    // The choice goes to two places: the static that outlives the menu scene and the menu's own
    // copy.
    EXPECT_EQ(GameManager::level_no, 7);
    EXPECT_EQ(menu->level_no, 7);
    EXPECT_FALSE(shown("Levels"));
    EXPECT_TRUE(shown("Selection"));
    // Used here as the way back from the selection, so it must hide that panel as well as show the
    // levels.
    menu->open_level_panel();
    EXPECT_FALSE(shown("Selection"));
    EXPECT_TRUE(shown("Levels"));
    // One step further back brings the main panel together with the offer.
    menu->back_of_level_selection_pressed();
    EXPECT_TRUE(shown("Offer"));
    EXPECT_TRUE(shown("Main"));
    EXPECT_FALSE(shown("Levels"));
    menu->play_game();
    EXPECT_TRUE(shown("Loading"));
    EXPECT_THAT(heard_by("Canvas/Loading"), ElementsAre("start_loading 1"));
}

TEST_F(MainMenu, ControlSchemesShowTheirTickAndAreStored) {
    // Neither the default 0 nor the scheme chosen below, so the first tick shown must come from
    // the stored value.
    prefs().set_int("control_type", 3);
    arrive();
    menu->setting_btn_pressed();
    menu->Open_Car_controls_Panel();
    EXPECT_TRUE(shown("Controls"));
    EXPECT_FALSE(shown("Settings"));
    EXPECT_TRUE(shown("Controls/Tick 3"));
    menu->controlsInSettings(1);
    EXPECT_EQ(prefs().get_int("control_type"), 1);
    // Goes over all four ticks, since the old one has to go out when the new one comes on.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(shown("Controls/Tick " + std::to_string(i)), i == 1) << i;
    take_log_lines();
    // Schemes run from 0 to 3, so 4 is the first number past the end. It is refused before
    // anything is stored, the old tick stays, and one line is logged.
    menu->controlsInSettings(4);
    EXPECT_EQ(prefs().get_int("control_type"), 1) << "no such scheme: nothing changes";
    EXPECT_TRUE(shown("Controls/Tick 1"));
    EXPECT_EQ(take_log_lines().size(), 1u);
    menu->Back_Of_Car_controls_Panel();
    EXPECT_TRUE(shown("Settings"));
}

TEST_F(MainMenu, AMusicPressFlipsWhatIsStored) {
    prefs().set_float("music_value", 0.f);
    prefs().set_float("sound_value", 0.7f);
    arrive();
    // One object stands in for both the music and the sound button, so a single spy hears the
    // messages of both.
    GameObject* button = engine.find("Music Button");
    // The press goes by the stored loudness, not by any state of the button: 0 becomes 1, and the
    // next press makes it 0 again. The static volume follows in the same call.
    menu->music_clicked(button);
    EXPECT_EQ(prefs().get_float("music_value"), 1.f) << "stored silent: the press turns it on";
    EXPECT_EQ(GameManager1::music_volume, 1.f);
    menu->music_clicked(button);
    EXPECT_EQ(prefs().get_float("music_value"), 0.f);
    EXPECT_EQ(GameManager1::music_volume, 0.f);
    // A press on an audible sound stores 0 whatever the value was, here 0.7. The sound button
    // swaps its picture by sprite_swap2, where music uses sprite_swap.
    menu->sound_clicked(button);
    EXPECT_EQ(prefs().get_float("sound_value"), 0.f) << "stored audible: the press silences it";
    // Each press also tells every settings display to show the stored loudness.
    EXPECT_THAT(heard_by("Music Button"), ElementsAre("show_stored_loudness", "sprite_swap", "show_stored_loudness",
                                                      "sprite_swap", "show_stored_loudness", "sprite_swap2"));
}

TEST_F(MainMenu, TheStoreOpensOverThePanelItLeaves) {
    prefs().set_int("language_selected", 1);
    arrive();
    // Moves on to the levels first, so that the store has to find out which panel it covers rather
    // than assume the main one.
    menu->play_btn_presssed();
    menu->store_open();
    EXPECT_TRUE(shown("Store"));
    EXPECT_FALSE(shown("Levels"));
    EXPECT_THAT(heard_by("Store Keeper"), ElementsAre("set_prev_panel Levels"));
    // The coins panel covers the store in the same manner, and its keeper is told of the store,
    // not of the levels beneath.
    menu->nec_open();
    EXPECT_TRUE(shown("No Coins"));
    EXPECT_FALSE(shown("Store"));
    EXPECT_THAT(heard_by("Coins Keeper"), ElementsAre("set_prev_panel Store"));
}

TEST_F(MainMenu, TheExitQuestionIsAskedOnceAVisit) {
    // -1 stands for a question not yet answered. The arrival must leave it alone: its default of 1
    // is written only where the entry is absent.
    prefs().set_int("yes_no_rate_us", -1);  // as the boot scene leaves it
    arrive();
    menu->exit_rate();
    EXPECT_TRUE(shown("Like It"));
    EXPECT_FALSE(engine.app().quit_requested());
    // The stored value is still -1 here, so what makes the second call differ is that the question
    // was already put during this visit.
    menu->exit_rate();
    EXPECT_TRUE(engine.app().quit_requested()) << "asked already and not answered: the game ends";
}

TEST_F(MainMenu, TheAnswerToTheExitQuestion) {
    // Answer 1 goes on to the rating panel and stores 1; answer 0 closes the question and stores
    // 0; answer 2 leaves the question on screen and the entry at -1. None of them ends the game.
    struct Case {
        int answer;
        bool rate_shown;
        bool quits;
        int stored;
    };
    // NO is no way out: the player is back on the menu.
    for (const Case c : {Case{1, true, false, 1}, Case{0, false, false, 0}, Case{2, false, false, -1}}) {
        SCOPED_TRACE(c.answer);
        start_afresh();
        prefs().set_int("yes_no_rate_us", -1);
        // A quit request belongs to an engine's app, so each answer gets an engine of its own and
        // cannot inherit one.
        Engine fresh{fixtures};
        fresh.scenes().scan(fixtures / "scenes");
        ASSERT_TRUE(fresh.scenes().load("Menu_Panels"));
        fresh.tick(1.f / 60);
        main_menu_1* m = fresh.find("Menu")->get_component<main_menu_1>();
        // Puts the question on screen first, as yes_or_no answers it.
        m->exit_rate();
        m->yes_or_no(c.answer);
        EXPECT_EQ(fresh.find_any("Canvas/Rate")->active_self(), c.rate_shown);
        EXPECT_EQ(fresh.find_any("Canvas/Like It")->active_self(), c.answer == 2);
        EXPECT_EQ(fresh.app().quit_requested(), c.quits);
        EXPECT_EQ(prefs().get_int("yes_no_rate_us"), c.stored);
    }
}

TEST_F(MainMenu, SettingsSlidersStoreTheirClampedValue) {
    prefs().set_int("language_selected", 1);
    prefs().set_float("music_value", 0.3f);
    arrive();
    menu->setting_btn_pressed();
    // The sliders take up their stored values when they start, which needs a frame after the
    // settings are shown.
    engine.tick(1.f / 60);
    EXPECT_FLOAT_EQ(slider("Music Volume").value(), 0.3f);
    EXPECT_FLOAT_EQ(GameManager1::music_volume, 0.3f);
    // Nothing was stored for sensitivity by the test; the half is the entry the first arrival
    // writes.
    EXPECT_FLOAT_EQ(slider("Sensitivity").value(), 0.5f);

    // The lower bound for sensitivity is 0.1. The clamped value goes into the store and back onto
    // the slider, so handle and entry agree.
    slider("Sensitivity").set_value(0.f);
    EXPECT_FLOAT_EQ(prefs().get_float("sen_value"), 0.1f);
    EXPECT_FLOAT_EQ(slider("Sensitivity").value(), 0.1f);
    // Inside the range the value passes unchanged, and the music volume in use follows at once.
    slider("Music Volume").set_value(0.8f);
    EXPECT_FLOAT_EQ(prefs().get_float("music_value"), 0.8f);
    EXPECT_FLOAT_EQ(GameManager1::music_volume, 0.8f);
}

TEST_F(MainMenu, AnAbsentSettingReadsAsAHalf) {
    arrive();
    // The arrival has already written its defaults, music at 1 among them, so the entries can be
    // made absent only by exchanging the whole store afterwards. The 0.5 below therefore cannot be
    // the arrival's value.
    install_prefs(std::make_unique<PrefsStore>(PrefsStore::in_memory()));  // nothing stored from here
    menu->setting_btn_pressed();
    engine.tick(1.f / 60);
    EXPECT_FLOAT_EQ(prefs().get_float("music_value"), 0.5f);
    EXPECT_FLOAT_EQ(slider("Music Volume").value(), 0.5f);
}

TEST_F(MainMenu, ALanguageChoiceReturnsToTheMenu) {
    // With a country known and no language stored, the arrival asks for the language.
    prefs().set_string("which_country", "Norway");
    arrive();
    ASSERT_TRUE(shown("Languages"));
    menu->language_selection_panel(4);
    // Replaces the 1 that the arrival stored while asking.
    EXPECT_EQ(prefs().get_int("language_selected"), 4);
    EXPECT_FALSE(shown("Languages"));
    EXPECT_TRUE(shown("Main"));
}

// Escape (or a gamepad's back button) steps back out of the panel in front.
TEST_F(MainMenu, EscapeStepsBackOutOfThePanelInFront) {
    // open is a pointer to a menu method, so one loop can drive each way of opening a panel.
    struct Case {
        const char* name;
        void (main_menu_1::*open)();
        const char* left;   // shown before, hidden after
        const char* shown;  // shown after
    };
    // The panel to return to belongs to the panel left, not to the way taken. The controls are
    // opened straight from the arrival here, yet Escape leads to the settings; the selection
    // likewise leads to the levels.
    const Case cases[] = {
        {"settings", &main_menu_1::setting_btn_pressed, "Settings", "Main"},
        {"controls", &main_menu_1::Open_Car_controls_Panel, "Controls", "Settings"},
        {"levels", &main_menu_1::play_btn_presssed, "Levels", "Main"},
        {"after a level", &main_menu_1::open_character_panel, "Selection", "Levels"},
        {"languages", &main_menu_1::language_change, "Languages", "Main"},
        {"rating", &main_menu_1::show_pop_up, "Rate", "Main"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start_afresh();
        prefs().set_int("language_selected", 1);
        arrive();
        (menu->*c.open)();
        ASSERT_TRUE(shown(c.left));
        // The key is entered by hand before the tick, which is the frame in which the menu looks
        // for it.
        engine.input().keys_down.insert("escape");
        engine.tick(1.f / 60);
        EXPECT_FALSE(shown(c.left));
        EXPECT_TRUE(shown(c.shown));
    }
}

TEST_F(MainMenu, BackOnTheMainPanelStartsTheExitQuestions) {
    prefs().set_int("yes_no_rate_us", -1);
    prefs().set_int("language_selected", 1);
    arrive();
    // back() on the main panel asks the same question as exit_rate(), but a repeat differs: a
    // second exit_rate() ends the game, a second back() just takes the question away.
    menu->back();
    EXPECT_TRUE(shown("Like It"));
    menu->back();
    EXPECT_FALSE(shown("Like It")) << "a second back closes the question";
    EXPECT_FALSE(engine.app().quit_requested());
}

}  // namespace
}  // namespace velkaro::test
