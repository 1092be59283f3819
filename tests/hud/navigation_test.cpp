// Pausing and leaving play: pause and resume, the ways out of the scene,
// the store from the failure panel, continue, the audio toggles and the
// outside links.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ads/links.hpp"
#include "frontend/store_selection.hpp"
#include "platform/input.hpp"
#include "results_world.hpp"
#include "scene/game_manager.hpp"
#include "state/game_data.hpp"
#include "state/game_manager1.hpp"
#include "state/pref_keys.hpp"

namespace velkaro::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Navigation : public ResultsWorld {
protected:
    // Both loudness settings are stored as full before the scene is built, so the toggle tests
    // begin with sound on and their first press mutes.
    Navigation() {
        prefs().set_float(pref_keys::music_value, 1.f);
        prefs().set_float(pref_keys::sound_value, 1.f);
        build_all();
        start();
    }
};

TEST_F(Navigation, PauseSilencesTheCarsAsksForAdsAndStopsTheClock) {
    gui->paused_btn_pressed();
    EXPECT_FALSE(car_sounds->active_self());
    EXPECT_THAT(ads_asked(), ElementsAre("banner smart bottom", "interstitial by order"));
    EXPECT_TRUE(gui->pause_panel->active_self());
    EXPECT_EQ(engine.time().time_scale, 0.f);
    EXPECT_EQ(gui->Mode, 1);
}

// Both rounds run in one scene, so the first must end resumed, with mode 0 and the clock at 1, for
// the second to start from the same state.
TEST_F(Navigation, EscapeAndThePadsStartWorkThePauseButton) {
    for (const bool by_pad : {false, true}) {
        auto press = [&] {
            if (by_pad) engine.input().buttons_down.insert("Pause");
            else engine.input().keys_down.insert("escape");
            engine.tick(1.f / 60);
        };
        press();
        EXPECT_EQ(gui->Mode, 1) << (by_pad ? "start button" : "escape");
        EXPECT_EQ(engine.time().time_scale, 0.f);
        // Nothing new is inserted before this tick, so the mode must stay at 1; the next press
        // inserts the key again and resumes.
        engine.tick(1.f / 60);
        EXPECT_EQ(gui->Mode, 1) << "held down, it pauses once";
        press();
        EXPECT_EQ(gui->Mode, 0);
        EXPECT_EQ(engine.time().time_scale, 1.f);
    }
}

// The pad's B steps back out of the pause panel, but does not pause a race.
TEST_F(Navigation, ThePadsBResumesButDoesNotPause) {
    const auto b = [&] {
        engine.input().buttons_down.insert("Cancel");
        engine.tick(1.f / 60);
    };
    b();
    EXPECT_EQ(gui->Mode, 0);
    EXPECT_EQ(engine.time().time_scale, 1.f);
    gui->paused_btn_pressed();
    // Without this the last checks could pass with no pause at all, since mode 0 and a running
    // clock are also the starting state.
    ASSERT_EQ(gui->Mode, 1);
    b();
    EXPECT_EQ(gui->Mode, 0);
    EXPECT_EQ(engine.time().time_scale, 1.f);
}

// Over the item store the race waits already: escape closes the store
// instead of pausing beneath it.
TEST_F(Navigation, EscapeOverTheStoreClosesTheStore) {
    gui->store_panel->add_component<store_selection>();
    gui->store_panel->set_active(true);
    engine.tick(1.f / 60);
    engine.input().keys_down.insert("escape");
    engine.tick(1.f / 60);
    EXPECT_FALSE(gui->store_panel->active_self());
    EXPECT_FALSE(gui->pause_panel->active_self());
    EXPECT_EQ(gui->Mode, 0);
}

TEST_F(Navigation, ResumeBringsTheCarsBackAndTakesTheBannersDown) {
    gui->paused_btn_pressed();
    // Drops the requests made by pausing, so the list below holds what resuming asks for.
    ads_forget();
    gui->resume_pressed();
    EXPECT_TRUE(car_sounds->active_self());
    for (auto& banner : gui->banners) EXPECT_FALSE(banner->active_self());
    EXPECT_THAT(ads_asked(), ElementsAre("hide banner"));
    EXPECT_EQ(engine.time().time_scale, 1.f);
    EXPECT_EQ(gui->Mode, 0);
    EXPECT_FALSE(gui->pause_panel->active_self());
}

struct ExitCase {
    const char* name;
    void (InGameGUI::*press)();
    const char* message;
    int level_after;  // the interface's and the next game's, from level 3
    bool menu_opens_on_levels;
    bool end_flag_after;  // the shared end-of-game flag, set before the press
};

class WaysOut : public Navigation, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(WaysOut, LeaveAtNormalSpeedThroughTheLoadingScreen) {
    const ExitCase c = GetParam();
    gui->level_no = 3;
    GameManager::level_no = 3;
    // The flag is set and the game paused before the press, so a cleared flag and a clock back at
    // 1 can come from the button alone.
    game_data::is_game_end = true;
    gui->paused_btn_pressed();
    (gui->*c.press)();
    EXPECT_EQ(engine.time().time_scale, 1.f);
    EXPECT_TRUE(gui->loading_obj->active_self());
    EXPECT_THAT(loading->heard, ElementsAre(c.message));
    EXPECT_EQ(gui->level_no, c.level_after);
    EXPECT_EQ(GameManager::level_no, c.level_after);
    EXPECT_EQ(GameManager1::make_character_selection, c.menu_opens_on_levels);
    EXPECT_EQ(game_data::is_game_end, c.end_flag_after);
}

// From level 3, next moves on to level 4 and leaves the end flag set, while the other three stay
// on 3 and clear it. Next and upgrade open the menu on the levels. Restart sends its message
// without a scene name; the others name the menu.
INSTANTIATE_TEST_SUITE_P(
    Table, WaysOut,
    ::testing::Values(ExitCase{"restart", &InGameGUI::restart_btn_pressed, "start_loading_loaded", 3, false, false},
                      ExitCase{"home", &InGameGUI::home_btn_pressed, "start_loading main_menu", 3, false, false},
                      ExitCase{"next", &InGameGUI::next_button_pressed, "start_loading main_menu", 4, true, true},
                      ExitCase{"upgrade", &InGameGUI::upgrade_button_pressed, "start_loading main_menu", 3, true,
                               false}),
    [](const auto& instance) { return std::string(instance.param.name); });

// Home does not clear the menu flag that next has set. The home row of the table ends with false
// because the flag was false before the press.
TEST_F(Navigation, HomeAfterANextStillOpensTheMenuOnTheLevels) {
    gui->next_button_pressed();
    gui->home_btn_pressed();
    EXPECT_TRUE(GameManager1::make_character_selection);
}

TEST_F(Navigation, TheStoreFromTheFailurePanelReturnsToIt) {
    gui->buy_button_pressed();
    EXPECT_TRUE(gui->store_panel->active_self());
    EXPECT_THAT(store->heard, ElementsAre("set_prev_panel Fail"));
}

TEST_F(Navigation, ContinueWaitsFiveSecondsOfPlayAndAPauseHoldsThePanel) {
    gui->level_success_panel->set_active(true);
    gui->level_fail_panel->set_active(true);
    gui->Continue_Pressed();
    EXPECT_EQ(motion_of(gui->level_success_panel)->state(), "leaving");
    EXPECT_EQ(motion_of(gui->level_fail_panel)->state(), "shown");  // only the success panel is told
    run_seconds(3.f);
    gui->paused_btn_pressed();
    run_seconds(10.f);
    EXPECT_TRUE(gui->level_success_panel->active_self());
    gui->resume_pressed();
    run_seconds(1.9f);
    EXPECT_TRUE(gui->level_success_panel->active_self());
    run_seconds(0.2f);
    EXPECT_FALSE(gui->level_success_panel->active_self());
    EXPECT_FALSE(gui->level_fail_panel->active_self());
}

// With just the failure panel switched on here, the leaving motion goes to that one; 5.1 seconds
// is just past the wait of five.
TEST_F(Navigation, ContinueOnTheFailurePanelTellsThatOne) {
    gui->level_fail_panel->set_active(true);
    gui->Continue_Pressed();
    EXPECT_EQ(motion_of(gui->level_fail_panel)->state(), "leaving");
    run_seconds(5.1f);
    EXPECT_FALSE(gui->level_fail_panel->active_self());
}

TEST_F(Navigation, TheMusicToggleMutesThenRestoresAndItsPictureFollows) {
    GameObject* button = engine.create_object("Music_Toggle");
    auto* picture = button->add_component<MessageSpy>();
    ASSERT_FALSE(music->mute);

    // Sent by name with the button as its argument, and the button's spy then receives the picture
    // change. The stored loudness goes from 1 to 0 here and back to 1 on the second press.
    engine.send_message(*ui, "music_clicked", button);
    EXPECT_TRUE(gui->isMusicMute);
    EXPECT_EQ(prefs().get_float(pref_keys::music_value, -1.f), 0.f);
    EXPECT_EQ(GameManager1::music_volume, 0.f);
    EXPECT_TRUE(music->mute);
    EXPECT_EQ(music->volume, 0.f);
    EXPECT_FALSE(car_engine->mute);  // the car sounds follow the other setting

    engine.send_message(*ui, "music_clicked", button);
    EXPECT_FALSE(gui->isMusicMute);
    EXPECT_EQ(prefs().get_float(pref_keys::music_value, -1.f), 1.f);
    EXPECT_EQ(GameManager1::music_volume, 1.f);
    EXPECT_FALSE(music->mute);
    EXPECT_EQ(music->volume, 1.f);
    // Each toggle also tells every settings display to show the stored loudness.
    EXPECT_THAT(picture->heard,
                ElementsAre("show_stored_loudness", "sprite_swap", "show_stored_loudness", "sprite_swap"));
    EXPECT_EQ(prefs().get_float(pref_keys::sound_value), 1.f);
}

// The sound setting works apart from the music: the car engine is muted and the music plays on.
// Its picture message is sprite_swap2, where the music button gets sprite_swap.
TEST_F(Navigation, TheSoundToggleReachesTheRegisteredCarSounds) {
    GameObject* button = engine.create_object("Sound_Toggle");
    auto* picture = button->add_component<MessageSpy>();
    gui->sound_clicked(button);
    EXPECT_EQ(prefs().get_float(pref_keys::sound_value, -1.f), 0.f);
    EXPECT_EQ(GameManager1::sound_volume, 0.f);
    EXPECT_TRUE(car_engine->mute);
    EXPECT_FALSE(music->mute);
    EXPECT_THAT(picture->heard, ElementsAre("show_stored_loudness", "sprite_swap2"));
}

TEST_F(Navigation, ATogglePressFlipsWhatIsStored) {
    // Stored behind the interface's back after the start. The press goes by this 0 and writes 1,
    // so it unmutes; the next one writes 0. The null button shows that a press works without a
    // picture to change.
    prefs().set_float(pref_keys::music_value, 0.f);
    gui->music_clicked(nullptr);
    EXPECT_EQ(prefs().get_float(pref_keys::music_value, -1.f), 1.f);
    EXPECT_FALSE(gui->isMusicMute);
    gui->music_clicked(nullptr);
    EXPECT_EQ(prefs().get_float(pref_keys::music_value, -1.f), 0.f);
    EXPECT_TRUE(gui->isMusicMute);
}

TEST_F(Navigation, OutsideLinksOpenTheLinksOfTheRegistry) {
    links::more_games_link1 = "https://games.example/more";
    links::privacy_link = "https://games.example/privacy";
    gui->open_more_games();
    gui->open_privacy_link();
    gui->fb_pressed();
    EXPECT_THAT(engine.app().opened_urls(), ElementsAre("https://games.example/more", "https://games.example/privacy"));
}

TEST_F(Navigation, AnEmptyLinkOpensNothing) {
    // No link is set here, so the test needs the address to be empty at its start; a value kept
    // from the test before would break it.
    gui->open_privacy_link();
    EXPECT_THAT(engine.app().opened_urls(), IsEmpty());
}

}  // namespace
}  // namespace velkaro::test
