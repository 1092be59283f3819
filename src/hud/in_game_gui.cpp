// The interface's creation, start and per-frame work, and its description.
#include "hud/in_game_gui.hpp"

#include "hud/registered_statics.hpp"
#include "platform/engine.hpp"
#include "platform/screen.hpp"
#include "platform/store/prefs.hpp"
#include "scene/game_manager.hpp"
#include "state/country_rule.hpp"
#include "state/pref_keys.hpp"

namespace velkaro {

VELKARO_COMPONENT(InGameGUI)

void InGameGUI::describe(Description<InGameGUI>& d) {
    using G = InGameGUI;
    d.field("timer", &G::timer)
        .field("timerText", &G::timerText)
        .field("timeTaken", &G::timeTaken)
        .field("start_time", &G::start_time)
        .field("timer_Stopped", &G::timer_Stopped)
        .field("current_Lap", &G::current_Lap)
        .field("total_Laps", &G::total_Laps)
        .field("victory_Position", &G::victory_Position)
        .field("fail_Position", &G::fail_Position)
        .field("player_Names", &G::player_Names)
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
        .field("level_no", &G::level_no);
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
        .operation("enable_Controls_Tick", &G::enable_Controls_Tick);
}

namespace {
constexpr int kTargetFrameRate = 60;
}  // namespace

void InGameGUI::on_create() {
    if (!prefs().has_key(pref_keys::tip_once)) prefs().set_int(pref_keys::tip_once, 0);
    if (prefs().get_int(pref_keys::tip_once) == 1 && tip) tip->set_active(false);
    Mode = 0;

    Screen& screen = engine().screen();
    screen.sleep_timeout = Screen::NeverSleep;
    screen.orientation = Screen::Orientation::LandscapeLeft;

    // The language panel asks once, outside the country rule.
    const bool offer_languages = !player_in_pakistan(registered_static_flag("preloadingscene.ignore_country")) &&
                                 !prefs().has_key(pref_keys::language_selected);
    if (offer_languages) prefs().set_int(pref_keys::language_selected, 1);
    if (languages_panel) languages_panel->set_active(offer_languages);
}

void InGameGUI::on_start() {
    engine().screen().target_frame_rate = kTargetFrameRate;
    start_time = float(engine().time().time);
    call("set_item_values");  // the item buttons' counts, where the interface has them
    Disable_Race_Components();
    enable_para_objs();
    level_no = GameManager::level_no;
    if (!prefs().has_key(pref_keys::video_watched)) prefs().set_int(pref_keys::video_watched, 0);
}

void InGameGUI::on_update() {
    if (!timer_Stopped) update_time();
}

}  // namespace velkaro
