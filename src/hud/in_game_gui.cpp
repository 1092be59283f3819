// The interface's creation, start and per-frame work, and its description.
#include "hud/in_game_gui.hpp"

#include "platform/input.hpp"

#include "audio/audio_sources_collector.hpp"
#include "hud/store_item_controller.hpp"
#include "platform/engine.hpp"
#include "platform/screen.hpp"
#include "platform/store/prefs.hpp"
#include "state/country_rule.hpp"
#include "state/messages.hpp"
#include "state/pref_keys.hpp"
#include "state/registered_statics.hpp"
#include "state/selection.hpp"

namespace velkaro {

// Brings the interface up and runs its work of each frame. Creation settles what the stored
// preferences decide, the tip and the language panel, and puts Mode at 0; start sets the clock's
// origin, the free-driving widgets and the level number. Each frame then refreshes the timer, lets
// the tip age and turns key presses into the handlers behind the pause, resume and store buttons.
// Mode is the state they share: handlers elsewhere in the class change it, and the update reads it
// to choose what a press means.
VELKARO_COMPONENT(InGameGUI);

// Ties text names to members. The compiler checks the member pointers but not the strings, so
// renaming a member here leaves its old name in force, and a changed string breaks whoever still
// uses the former one.
void InGameGUI::describe(Description<InGameGUI>& d) {
    using G = InGameGUI;
    // Widget references and running state such as Mode or is_game_ended are both listed. The
    // private tip_driving_seconds_ and tip_leaving_ are left out, so they start from their
    // initialisers in the class.
    d.field("timer", &G::timer)
        .field("timerText", &G::timerText)
        .field("timeTaken", &G::timeTaken)
        .field("start_time", &G::start_time)
        .field("timer_Stopped", &G::timer_Stopped)
        .field("current_Lap", &G::current_Lap)
        .field("total_Laps", &G::total_Laps)
        .field("victory_Position", &G::victory_Position)
        .field("fail_Position", &G::fail_Position)
        .field("fail_coins", &G::fail_coins)
        .field("no_target_notice", &G::no_target_notice)
        .field("player_Names", &G::player_Names)
        .field("lap_Count", &G::lap_Count)
        .field("lap_Goals", &G::lap_Goals)
        .field("Race_Components", &G::Race_Components)
        .field("objs_to_disable", &G::objs_to_disable)
        .field("Wrong_Direction_Panel", &G::Wrong_Direction_Panel)
        .field("NOS_Button", &G::NOS_Button)
        .field("car_Selection_Panel", &G::car_Selection_Panel)
        .field("loading_obj", &G::loading_obj)
        .field("languages_panel", &G::languages_panel)
        .field("tip", &G::tip)
        .field("control_ticks", &G::control_ticks)
        .field("Mode", &G::Mode)
        .field("level_no", &G::level_no)
        .field("pause_panel", &G::pause_panel)
        .field("level_success_panel", &G::level_success_panel)
        .field("level_fail_panel", &G::level_fail_panel)
        .field("store_panel", &G::store_panel)
        .field("audio_Collector", &G::audio_Collector)
        .field("banners", &G::banners)
        .field("sound_objs", &G::sound_objs)
        .field("isMusicMute", &G::isMusicMute)
        .field("isSoundMute", &G::isSoundMute)
        .field("is_game_ended", &G::is_game_ended)
        .field("game_status", &G::game_status)
        .field("level_coins", &G::level_coins)
        .field("total_coins", &G::total_coins)
        .field("game_end_total_coins", &G::game_end_total_coins)
        .field("doubled_panel", &G::doubled_panel)
        .field("double_coins_text", &G::double_coins_text)
        .field("share_us_panel", &G::share_us_panel)
        .field("share_added_coins", &G::share_added_coins)
        .field("rate_us_check", &G::rate_us_check)
        .field("rate_us_panel", &G::rate_us_panel)
        .field("race_time_rows", &G::race_time_rows)
        .field("race_time_texts", &G::race_time_texts)
        .field("best_time_rows", &G::best_time_rows)
        .field("best_time_texts", &G::best_time_texts)
        .field("new_best", &G::new_best)
        .field("race_started_at", &G::race_started_at)
        .field("total_air_strikes", &G::total_air_strikes)
        .field("total_medic_packs", &G::total_medic_packs)
        .field("total_grenade_packs", &G::total_grenade_packs)
        .field("total_shields", &G::total_shields)
        .field("total_rocket_pack", &G::total_rocket_pack)
        .field("store_controller", &G::store_controller)
        .field("rocket_remaining", &G::rocket_remaining)
        .field("item_Counts", &G::item_Counts);
    // The operations listed take no argument or a single one, which is why show_standing_name,
    // with a place and a name, is absent along with set_items_gui_values. hide_no_target has to
    // stay in step with the string that show_no_target passes to invoke.
    d.operation("enable_Time", &G::enable_Time)
        .operation("update_time", &G::update_time)
        .operation("stop_Timer", &G::stop_Timer)
        .operation("update_time_gui", &G::update_time_gui)
        .operation("Update_Laps", &G::Update_Laps)
        .operation("Set_Position_In_Victory", &G::Set_Position_In_Victory)
        .operation("Enable_Race_Components", &G::Enable_Race_Components)
        .operation("Disable_Race_Components", &G::Disable_Race_Components)
        .operation("enable_para_objs", &G::enable_para_objs)
        .operation("disable_para_objs", &G::disable_para_objs)
        .operation("Destroy_All_Cars", &G::Destroy_All_Cars)
        .operation("Make_NOS_Interactable", &G::Make_NOS_Interactable)
        .operation("Make_NOS_Interactable_False", &G::Make_NOS_Interactable_False)
        .operation("Enable_WrongDirectionPanel", &G::Enable_WrongDirectionPanel)
        .operation("Disable_WrongDirectionPanel", &G::Disable_WrongDirectionPanel)
        .operation("Open_Car_Selection_Panel", &G::Open_Car_Selection_Panel)
        .operation("close_Car_Selection_Panel", &G::close_Car_Selection_Panel)
        .operation("language_change", &G::language_change)
        .operation("language_selection_panel", &G::language_selection_panel)
        .operation("Tip_Ok_Pressed", &G::Tip_Ok_Pressed)
        .operation("enable_Controls_Tick", &G::enable_Controls_Tick)
        .operation("paused_btn_pressed", &G::paused_btn_pressed)
        .operation("resume_pressed", &G::resume_pressed)
        .operation("OnApplicationPause", &G::OnApplicationPause)
        .operation("restart_btn_pressed", &G::restart_btn_pressed)
        .operation("home_btn_pressed", &G::home_btn_pressed)
        .operation("next_button_pressed", &G::next_button_pressed)
        .operation("upgrade_button_pressed", &G::upgrade_button_pressed)
        .operation("buy_button_pressed", &G::buy_button_pressed)
        .operation("Continue_Pressed", &G::Continue_Pressed)
        .operation("music_clicked", &G::music_clicked)
        .operation("sound_clicked", &G::sound_clicked)
        .operation("open_more_games", &G::open_more_games)
        .operation("open_privacy_link", &G::open_privacy_link)
        .operation("fb_pressed", &G::fb_pressed)
        .operation("start_play", &G::start_play)
        .operation("Show_Banner", &G::Show_Banner)
        .operation("Hide_Banner", &G::Hide_Banner)
        .operation("show_ad_without_date_checker", &G::show_ad_without_date_checker)
        .operation("show_ad_with_date_checker", &G::show_ad_with_date_checker)
        .operation("game_is_ended", &G::game_is_ended)
        .operation("Begin_Next_Game", &G::Begin_Next_Game)
        .operation("Mission_Success", &G::Mission_Success)
        .operation("calculate_scores", &G::calculate_scores)
        .operation("make_game_end_mode", &G::make_game_end_mode)
        .operation("show_no_target", &G::show_no_target)
        .operation("hide_no_target", &G::hide_no_target)
        .operation("reward_video_add_coins", &G::reward_video_add_coins)
        .operation("share_game", &G::share_game)
        .operation("simple_share", &G::simple_share)
        .operation("share_add_coins", &G::share_add_coins)
        .operation("share_close_btn", &G::share_close_btn)
        .operation("ok_pressed_share_added_coins", &G::ok_pressed_share_added_coins)
        .operation("ok_pressed_doubled", &G::ok_pressed_doubled)
        .operation("oprn_rate_check", &G::oprn_rate_check)
        .operation("yes_or_no", &G::yes_or_no)
        .operation("check_is_heyzap_avail", &G::check_is_heyzap_avail)
        .operation("rate_us_pressed", &G::rate_us_pressed)
        .operation("success_effect_completed", &G::success_effect_completed)
        .operation("air_strike_pressed", &G::air_strike_pressed)
        .operation("medi_kit_pressed", &G::medi_kit_pressed)
        .operation("grenade_pressed", &G::grenade_pressed)
        .operation("rocket_launcher_used", &G::rocket_launcher_used)
        .operation("set_item_values", &G::set_item_values)
        .operation("refresh_values", &G::refresh_values)
        .operation("check_for_rockets", &G::check_for_rockets);
}

namespace {
// Frames per second, applied at start. The mission timer reads the engine's clock and the tip adds
// up frame durations, so neither counts frames and changing this does not alter their speed.
constexpr int kTargetFrameRate = 60;
}  // namespace

// The Mode set here replaces whatever value the field held before, so the -1 from
// set_up_by_scene_controller lasts only if that call comes after this method.
void InGameGUI::on_create() {
    // Seeds the key on the first run only; a 1 stored by Tip_Ok_Pressed must survive later scenes.
    if (!prefs().has_key(pref_keys::tip_once)) prefs().set_int(pref_keys::tip_once, 0);
    // This only ever hides the tip. With any value other than 1 it keeps the active state it
    // already had.
    if (prefs().get_int(pref_keys::tip_once) == 1 && tip) tip->set_active(false);
    Mode = 0;

    // Taken by reference, since the two settings below must reach the engine's own screen and not
    // a copy.
    Screen& screen = engine().screen();
    screen.sleep_timeout = Screen::NeverSleep;
    screen.orientation = Screen::Orientation::LandscapeLeft;

    // The language panel asks once, outside the country rule.
    const bool offer_languages = !player_in_pakistan(registered_static_flag("preloadingscene.ignore_country")) &&
                                 !prefs().has_key(pref_keys::language_selected);
    // The key is written as soon as the panel is offered, not when the player answers, so a panel
    // left without a choice is not offered again by this check. A choice replaces the 1 with its
    // own id in language_selection_panel. The write must follow the has_key test above, or the
    // panel would never be offered.
    if (offer_languages) prefs().set_int(pref_keys::language_selected, 1);
    // Sets the state both ways, so a panel left active in the scene is put away when there is
    // nothing to ask.
    if (languages_panel) languages_panel->set_active(offer_languages);
}

void InGameGUI::on_start() {
    engine().screen().target_frame_rate = kTargetFrameRate;
    // Origin of the mission timer, which shows the clock's time less this value. With a start at
    // 12.5 s, the display at 77.5 s works out 65 s and reads "1:05", provided a passenger has been
    // picked up.
    start_time = float(engine().time().time);
    // Loads the air strike count alone. The other totals are filled by set_items_gui_values or by
    // the item buttons, which read their own stored count when pressed.
    set_item_values();
    // The scene has one item controller; a scene file may name it instead.
    if (!store_controller) store_controller = engine().find_object_of_type<store_item_controller>();
    // Begins in the free-driving layout. The two calls work on separate lists, so hiding the race
    // widgets does not bring the others back; both are needed for a full swap.
    Disable_Race_Components();
    enable_para_objs();
    // A copy, so a later change of the selection does not reach level_no by itself.
    level_no = Selection::level();
    // Written only when missing, which keeps a value stored earlier.
    if (!prefs().has_key(pref_keys::video_watched)) prefs().set_int(pref_keys::video_watched, 0);
}

void InGameGUI::on_update() {
    // Once stop_Timer has set the flag, timerText and timeTaken keep their last strings, so the
    // results panel shows the time at which the timer stopped.
    if (!timer_Stopped) update_time();
    let_tip_go_by_itself();
    // Escape and a gamepad's Start or Back work the pause button; the pad's B
    // steps back out of a panel but does not pause the race.
    const InputState& input = engine().input();
    const bool pause_key = input.get_key_down("escape") || input.get_button_down("Pause");
    // Asks for the state in the hierarchy, so a store panel that is itself active under a hidden
    // parent does not count as shown and cannot swallow the press.
    const bool store_shown = store_panel && store_panel->active_in_hierarchy();
    // In Mode 0 with the store closed this stays false, so the back button does nothing while
    // driving.
    const bool back_key = input.get_button_down("Cancel") && (Mode == 1 || store_shown);
    // One chain, so a press has one effect a frame: were the Mode tests separate, a pause that
    // sets Mode to 1 would be resumed at once. The store comes first, so with the store open over
    // a pause, the press goes to the store and Mode is not looked at. In Modes -1 and 2 with the
    // store closed no branch matches and the press is dropped.
    if (pause_key || back_key) {
        // Over the item store they close it, and the race goes on.
        if (store_shown) send_message(store_panel.get(), messages::play_btn_pressed);
        else if (Mode == 0) paused_btn_pressed();
        else if (Mode == 1) resume_pressed();
    }
}

}  // namespace velkaro
