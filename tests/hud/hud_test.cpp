// The heads-up display: its creation and start, the taxi timer, race texts,
// widget groups, the nitro button, panels, the tip and the control ticks.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <utility>

#include <memory>

#include "interface_world.hpp"
#include "platform/animator.hpp"
#include "platform/screen.hpp"
#include "scene/game_manager.hpp"
#include "scene/vehicle_level_script.hpp"
#include "state/game_data.hpp"
#include "state/pref_keys.hpp"
#include "support/message_spy.hpp"

namespace velkaro::test {
namespace {

using ::testing::ElementsAre;

// Build leaves the interface object inactive, so a test puts in place whatever creation has to
// find (stored preferences, level number, screen settings) before it calls wake or start. Start
// wakes the object and then runs one frame of 1/60 s, so checks after wake alone see creation
// without any frame having run.
class Hud : public InterfaceWorld {};

TEST_F(Hud, CreationPreparesTheTipTheModeAndTheScreen) {
    // Both screen values start out different from the expected ones, so the checks fail if
    // creation leaves the screen alone.
    engine.screen().sleep_timeout = 30;
    engine.screen().orientation = Screen::Orientation::Portrait;
    build();
    wake();
    // The default of -1 tells a stored 0 apart from a key that was never written.
    EXPECT_EQ(prefs().get_int(pref_keys::tip_once, -1), 0);
    EXPECT_TRUE(gui->tip->active_self());
    EXPECT_EQ(gui->Mode, 0);
    EXPECT_EQ(engine.screen().sleep_timeout, Screen::NeverSleep);
    EXPECT_EQ(engine.screen().orientation, Screen::Orientation::LandscapeLeft);
}

TEST_F(Hud, ADismissedTipStaysAway) {
    prefs().set_int(pref_keys::tip_once, 1);
    build();
    wake();
    // The tip is built active, so finding it inactive shows that waking hid it.
    EXPECT_FALSE(gui->tip->active_self());
}

// One row of the table. In stored_after, -1 means the key must still be absent once the interface
// has woken, which the test checks with has_key rather than by value.
struct LanguageCase {
    const char* country;
    bool ignore_country;
    int stored;  // -1: nothing stored yet
    bool shown;
    int stored_after;
};

class LanguagePanel : public InterfaceWorld, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(LanguagePanel, IsOfferedOnceOutsideTheCountryRule) {
    const LanguageCase c = GetParam();
    prefs().set_string(pref_keys::which_country, c.country);
    set_registered_flag("preloadingscene.ignore_country", c.ignore_country);
    // A negative value writes nothing, because a stored -1 would count as an existing key.
    if (c.stored >= 0) prefs().set_int(pref_keys::language_selected, c.stored);
    build();
    wake();
    EXPECT_EQ(gui->languages_panel->active_self(), c.shown);
    EXPECT_EQ(prefs().has_key(pref_keys::language_selected), c.stored_after >= 0);
    if (c.stored_after >= 0) {
        EXPECT_EQ(prefs().get_int(pref_keys::language_selected), c.stored_after);
    }
}

// Offering the panel stores 1, so the next run finds a choice and keeps the panel shut. Pakistan
// without the ignore flag hides the panel and stores nothing; with the flag it behaves like
// Germany, and so does an empty country. A stored 3 hides the panel and stays 3.
INSTANTIATE_TEST_SUITE_P(Table, LanguagePanel,
                         ::testing::Values(LanguageCase{"Germany", false, -1, true, 1},
                                           LanguageCase{"Pakistan", false, -1, false, -1},
                                           LanguageCase{"Pakistan", true, -1, true, 1},
                                           LanguageCase{"", false, -1, true, 1},
                                           LanguageCase{"Germany", false, 3, false, 3}));

TEST_F(Hud, StartingShowsTheFreeDrivingWidgetsAndRemembersTheLevel) {
    GameManager::level_no = 4;
    engine.screen().target_frame_rate = 30;
    build();
    start();
    EXPECT_EQ(engine.screen().target_frame_rate, 60);
    // The race widgets are built active and the free driving ones inactive, the reverse of what is
    // expected here, so both loops prove a change made by the start.
    for (auto& o : gui->Race_Components) EXPECT_FALSE(o->active_self());
    for (auto& o : gui->objs_to_disable) EXPECT_TRUE(o->active_self());
    EXPECT_EQ(gui->level_no, 4);
    EXPECT_TRUE(prefs().has_key(pref_keys::video_watched));
    EXPECT_EQ(prefs().get_int(pref_keys::video_watched, -1), 0);
}

TEST_F(Hud, BeforeAPickUpTheTimerReadsZeroAndTheResultKeepsItsText) {
    build();
    start();
    // The fixture registers the picked-up flag as false, and it stays so here. The running text
    // still changes from its built "-" to "0:00", while the result text must keep the "scene" it
    // was built with.
    run_seconds(3.f);
    EXPECT_EQ(gui->timerText->text, "0:00");
    EXPECT_EQ(gui->timeTaken->text, "scene");
}

struct ElapsedCase {
    double seconds;
    const char* text;
};

class ElapsedTime : public InterfaceWorld, public ::testing::WithParamInterface<ElapsedCase> {};

TEST_P(ElapsedTime, MinutesAndTwoDigitWholeSeconds) {
    build();
    start();
    set_registered_flag("Taxi_Manager.psngr_picked", true);
    // Moving the start back stands in for waiting: 75.4 s before now leaves one minute and 15.4 s,
    // shown as 1:15. No frame runs between this line and the update, so the elapsed time is the
    // one in the table.
    gui->start_time = float(engine.time().time - GetParam().seconds);
    gui->update_time();
    EXPECT_EQ(gui->timerText->text, GetParam().text);
    EXPECT_EQ(gui->timeTaken->text, GetParam().text);
}

// Part seconds are dropped, not rounded: 59.7 reads 0:59 and 119.6 reads 1:59, while 60.0 turns
// over to 1:00.
INSTANTIATE_TEST_SUITE_P(Table, ElapsedTime,
                         ::testing::Values(ElapsedCase{5.2, "0:05"}, ElapsedCase{75.4, "1:15"},
                                           ElapsedCase{59.7, "0:59"}, ElapsedCase{60.0, "1:00"},
                                           ElapsedCase{119.6, "1:59"}, ElapsedCase{0.0, "0:00"},
                                           ElapsedCase{600.2, "10:00"}, ElapsedCase{2.4, "0:02"}));

TEST_F(Hud, PausedTimeIsNotCounted) {
    build();
    start();
    set_registered_flag("Taxi_Manager.psngr_picked", true);
    gui->start_time = float(engine.time().time);
    gui->enable_Time();
    EXPECT_TRUE(gui->timer->active_self());
    EXPECT_EQ(gui->timerText->text, "0:00");
    run_seconds(10.f);
    engine.set_time_scale(0.f);
    run_seconds(30.f);
    engine.set_time_scale(1.f);
    run_seconds(10.f);
    // 10 s before the pause and 10 s after it make 20; the 30 s of frames run at time scale zero
    // must add nothing, or this would read 0:50.
    EXPECT_EQ(gui->timerText->text, "0:20");
    EXPECT_EQ(gui->timeTaken->text, "0:20");
}

TEST_F(Hud, AStoppedTimerKeepsItsText) {
    build();
    start();
    set_registered_flag("Taxi_Manager.psngr_picked", true);
    gui->start_time = float(engine.time().time);
    run_seconds(4.f);
    gui->stop_Timer();
    run_seconds(6.f);
    // A timer still running would read 0:10 here, after 4 s and 6 s more.
    EXPECT_EQ(gui->timerText->text, "0:04");
}

// Race times read to the hundredth, rounded, with whole minutes before them.
TEST(RaceClock, ReadsMinutesSecondsAndHundredths) {
    // Rounding comes before the split into minutes, so 59.996 carries over to 1:00.00 and never
    // shows as 0:60.00. A negative time reads as zero.
    const std::pair<double, const char*> cases[] = {
        {0.0, "0:00.00"},  {39.05, "0:39.05"},    {59.996, "1:00.00"},
        {61.5, "1:01.50"}, {600.004, "10:00.00"}, {-2.0, "0:00.00"},
    };
    for (const auto& [seconds, shown] : cases) EXPECT_EQ(InGameGUI::race_clock_text(seconds), shown) << seconds;
}

// The lap being driven, as the classic race counts it: lap 1 from the grid,
// the last lap after the finish.
TEST_F(Hud, TheLapTextsShowTheLapBeingDrivenAndTheLevelsLaps) {
    build();
    start();
    GameObject* level = engine.create_object("Level");
    level->set_tag("Car_Level");
    auto* record = level->add_component<Vehicle_LevelScript>();
    record->how_Many_Laps = 3;
    struct Case {
        int laps_done;
        const char* shown;
    };
    // The shown lap is the laps done plus one, held between 1 and the level's count: 2 done of 3
    // gives 3/3, 7 done still gives 3/3, and -1 gives 1/3.
    for (const Case& c :
         {Case{0, "1/3"}, Case{1, "2/3"}, Case{2, "3/3"}, Case{3, "3/3"}, Case{7, "3/3"}, Case{-1, "1/3"}}) {
        gui->Update_Laps(c.laps_done);
        EXPECT_EQ(gui->current_Lap->text, c.shown) << c.laps_done << " laps done";
        EXPECT_EQ(gui->total_Laps->text, "3");
    }
    record->how_Many_Laps = 5;  // looked up at every call
    gui->Update_Laps(2);
    EXPECT_EQ(gui->current_Lap->text, "3/5");
    EXPECT_EQ(gui->total_Laps->text, "5");
}

TEST_F(Hud, ThePlaceTextsNameTheFirstFourPlacesOnly) {
    build();
    start();
    const char* expected[] = {"1ST", "2ND", "3RD", "4TH"};
    // Places count from zero, so 0 is 1ST and 3 is 4TH.
    for (int pos = 0; pos < 4; ++pos) {
        gui->Set_Position_In_Victory(pos);
        EXPECT_EQ(gui->victory_Position->text, expected[pos]);
        EXPECT_EQ(gui->fail_Position->text, expected[pos]);
    }
    // A place outside 0 to 3 leaves both texts as they were, here at the 4TH written by the loop's
    // last pass.
    gui->Set_Position_In_Victory(4);
    gui->Set_Position_In_Victory(-1);
    EXPECT_EQ(gui->victory_Position->text, "4TH");
    EXPECT_EQ(gui->fail_Position->text, "4TH");
}

TEST_F(Hud, RacingAndFreeDrivingWidgetsSwap) {
    build();
    start();
    gui->disable_para_objs();
    gui->Enable_Race_Components();
    for (auto& o : gui->Race_Components) EXPECT_TRUE(o->active_self());
    for (auto& o : gui->objs_to_disable) EXPECT_FALSE(o->active_self());
}

TEST_F(Hud, DestroyingAllCarsTakesThePlayersToo) {
    build();
    start();
    // The references turn false once their object is destroyed, which the check below relies on;
    // plain pointers would be left dangling.
    std::vector<Ref<GameObject>> cars;
    for (int i = 0; i < 3; ++i) {
        GameObject* car = engine.create_object("Car");
        car->set_tag("car");
        cars.push_back(car);
    }
    GameObject* other = engine.create_object("Tree");
    gui->Destroy_All_Cars();
    // A frame runs before the check, so destruction may be put off until the frame's end.
    engine.tick(1.f / 60);
    for (auto& car : cars) EXPECT_FALSE(car);
    EXPECT_EQ(engine.find("Tree"), other);
}

TEST_F(Hud, TheNitroButtonFollowsThePickupsAndTheTank) {
    build();
    start();
    // The button is switched off first, so the message has to be what turns it on. Messages reach
    // the method by its name, so renaming the method would break this path without a compile
    // error.
    gui->NOS_Button->interactable = false;
    engine.send_message(*ui, "Make_NOS_Interactable");
    EXPECT_TRUE(gui->NOS_Button->interactable);
    engine.send_message(*ui, "Make_NOS_Interactable_False");
    EXPECT_FALSE(gui->NOS_Button->interactable);
    gui->Make_NOS_Interactable_False();
    EXPECT_FALSE(gui->NOS_Button->interactable);
}

TEST_F(Hud, TheWrongWayPanelAndTheVehiclePanelCanBeShown) {
    build();
    start();
    gui->Enable_WrongDirectionPanel();
    EXPECT_TRUE(gui->Wrong_Direction_Panel->active_self());
    gui->Disable_WrongDirectionPanel();
    EXPECT_FALSE(gui->Wrong_Direction_Panel->active_self());
    gui->Open_Car_Selection_Panel();
    EXPECT_TRUE(gui->car_Selection_Panel->active_self());
}

TEST_F(Hud, ClosingTheVehiclePanelWhilePausedReloadsAtNormalSpeed) {
    build();
    auto* loading = gui->loading_obj->add_component<MessageSpy>();
    start();
    gui->Open_Car_Selection_Panel();
    // The end flag and the zero time scale are the state that closing the panel must undo before
    // the reload.
    game_data::is_game_end = true;
    engine.set_time_scale(0.f);
    gui->close_Car_Selection_Panel();
    EXPECT_EQ(engine.time().time_scale, 1.f);
    EXPECT_FALSE(gui->car_Selection_Panel->active_self());
    EXPECT_TRUE(gui->loading_obj->active_self());
    EXPECT_FALSE(game_data::is_game_end);
    // The match is exact: one message, sent once, and nothing else.
    EXPECT_THAT(loading->heard, ElementsAre("start_loading_loaded"));
}

TEST_F(Hud, TheLanguageButtonShowsThePanelWithAClick) {
    GameObject* camera = engine.create_object("Main Camera");
    camera->set_tag("MainCamera");
    auto* click = camera->add_component<MessageSpy>();
    // A language already stored keeps the panel shut at the start, so only the button can be what
    // opens it.
    prefs().set_int(pref_keys::language_selected, 2);
    build();
    start();
    ASSERT_FALSE(gui->languages_panel->active_self());
    gui->language_change();
    EXPECT_TRUE(gui->languages_panel->active_self());
    EXPECT_THAT(click->heard, ElementsAre("Click"));
    gui->language_selection_panel(4);
    EXPECT_EQ(prefs().get_int(pref_keys::language_selected), 4);
    EXPECT_FALSE(gui->languages_panel->active_self());
}

TEST_F(Hud, TheTipLeavesTwoSecondsOfPlayAfterItsButton) {
    auto motion = std::make_shared<AnimatorController>();
    motion->clips["still"] = AnimationClip{"still", 1.f, true, {}};
    // The two states share one clip and differ only in name, so the state name alone shows whether
    // the goback trigger was fired.
    motion->states = {AnimatorState{"shown", "still", {{"goback", "leaving"}}, ""},
                      AnimatorState{"leaving", "still", {}, ""}};
    build();
    auto* animator = gui->tip->add_component<Animator>();
    animator->controller = motion;
    start();
    ASSERT_EQ(animator->state(), "shown");
    gui->Tip_Ok_Pressed();
    EXPECT_EQ(prefs().get_int(pref_keys::tip_once), 1);
    EXPECT_EQ(animator->state(), "leaving");
    // The two seconds count played time only. The 5 s run while paused must not use them up; after
    // that, 1.9 s still shows the tip and 0.2 s more, 2.1 s in all, hides it.
    engine.set_time_scale(0.f);  // paused at once
    run_seconds(5.f);
    EXPECT_TRUE(gui->tip->active_self());
    engine.set_time_scale(1.f);
    run_seconds(1.9f);
    EXPECT_TRUE(gui->tip->active_self());
    run_seconds(0.2f);
    EXPECT_FALSE(gui->tip->active_self());
}

TEST_F(Hud, TheTickMarksTheStoredControlScheme) {
    build();
    start();
    // Going through the schemes in turn also checks that the tick of the previous scheme is
    // cleared, since exactly one of the four may be active after each message.
    for (int scheme = 0; scheme < 4; ++scheme) {
        prefs().set_int(pref_keys::control_type, scheme);
        engine.send_message(*ui, "enable_Controls_Tick", scheme);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(gui->control_ticks[i]->active_self(), i == scheme) << scheme;
    }
}

}  // namespace
}  // namespace velkaro::test
