// The heads-up display operations of the interface.
#include <algorithm>
#include <cmath>
#include <string>

#include "audio/play_btn_sound.hpp"
#include "hud/in_game_gui.hpp"
#include "platform/animator.hpp"
#include "platform/cars/dashboard.hpp"
#include "platform/engine.hpp"
#include "platform/store/prefs.hpp"
#include "presentation/language_changer_manager.hpp"
#include "scene/vehicle_level_script.hpp"
#include "state/game_data.hpp"
#include "state/messages.hpp"
#include "state/pref_keys.hpp"
#include "state/registered_statics.hpp"
#include "state/tags.hpp"

namespace velkaro {
namespace {

// Keeps what the driver sees in step with the mission, the race and the player's choices. Callers
// pass in laps, places, names and warnings, and these methods turn them into label texts and
// active or hidden widgets, passing over references that are not set. The mission time and the tip
// are instead driven from on_update, through update_time and let_tip_go_by_itself. Both ways of
// dismissing the tip meet in send_tip_off, where tip_leaving_ stops the automatic one from
// starting it again. The seconds below are how long the tip stays active after its "goback"
// trigger.
constexpr float kTipLeaveSeconds = 2.f;
// Seconds of driving after which a tip left standing goes by itself, and the
// speed from which the car counts as driving.
constexpr float kTipDrivingSeconds = 6.f;
// Inclusive: a shown speed of exactly 10 counts as driving.
constexpr int kDrivingSpeedKmh = 10;

void set_text(const Ref<TextLabel>& label, const std::string& text) {
    if (label) label->text = text;
}

void set_all_active(const std::vector<Ref<GameObject>>& objects, bool active) {
    for (const Ref<GameObject>& o : objects)
        if (o) o->set_active(active);
}

void set_active(const Ref<GameObject>& object, bool active) {
    if (object) object->set_active(active);
}

// The lap being driven, as every race of the game counts it: lap 1 from the
// grid, and never beyond the race's own, so a car that drives on after the
// finish still reads "1/1".
int lap_on_display(int laps_done, int laps_to_race) {
    // A record with no laps counts as one, because std::clamp needs its upper bound to be no lower
    // than its lower one. In a race of 3, 0 laps done gives lap 1, and 3 done gives 4, held at 3.
    const int laps = std::max(laps_to_race, 1);
    return std::clamp(laps_done + 1, 1, laps);
}

}  // namespace

// Fills in the text at once, even when timer_Stopped keeps on_update from doing so.
void InGameGUI::enable_Time() {
    set_active(timer, true);
    update_time();
}

// Minutes and whole seconds, as a clock reads: "0:02", "0:59", "1:00" (never "0:60").
// A hundredth of slack keeps the frames' sum of 20 s from reading 0:19.
void InGameGUI::update_time() {
    // Before the pickup only the running display is reset to "0:00"; timeTaken keeps its earlier
    // text.
    if (!registered_static_flag("Taxi_Manager.psngr_picked")) {
        set_text(timerText, clock_text(0.0));
        return;
    }
    const std::string text = clock_text(engine().time().time - double(start_time));
    set_text(timerText, text);
    set_text(timeTaken, text);
}

std::string InGameGUI::clock_text(double seconds) {
    // Negative times are held at zero. 75.3 s becomes 75 whole seconds and reads "1:15".
    const long whole = std::max(0L, static_cast<long>(std::floor(seconds + 0.01)));
    const long secs = whole % 60;
    return std::to_string(whole / 60) + ":" + (secs < 10 ? "0" : "") + std::to_string(secs);
}

std::string InGameGUI::lap_text(int lap, int laps) { return std::to_string(lap) + "/" + std::to_string(laps); }

std::string InGameGUI::race_clock_text(double seconds) {
    // Rounds to hundredths before splitting, so the carry reaches the minutes: 59.996 s becomes
    // 6000 hundredths and reads "1:00.00".
    const long hundredths = std::max(0L, std::lround(seconds * 100.0));
    const long whole = hundredths / 100;
    const auto two_digits = [](long n) { return (n < 10 ? "0" : "") + std::to_string(n); };
    return std::to_string(whole / 60) + ":" + two_digits(whole % 60) + "." + two_digits(hundredths % 100);
}

void InGameGUI::stop_Timer() { timer_Stopped = true; }

// The mission countdown ticks this every second; the display follows the frame instead.
void InGameGUI::update_time_gui() {}

// Drags, sprints and stunts end at their finish, not by laps: the panel
// shows that goal in place of a lap count.
void InGameGUI::Update_Laps(int curr_Lap) {
    const Vehicle_LevelScript* record = Vehicle_LevelScript::of_current_level();
    const int goal = record ? lap_goal_of(record->Level_Type) : -1;
    // With a goal of -1 no index matches, so this pass hides every goal left from an earlier
    // level.
    for (int i = 0; i < int(lap_Goals.size()); ++i) set_active(lap_Goals[size_t(i)], i == goal);
    set_all_active(lap_Count, goal < 0);
    // Leaves the lap texts as they were, either because a goal hides them or because there is no
    // record to take the lap total from.
    if (goal >= 0 || !record) return;
    set_text(current_Lap, lap_text(lap_on_display(curr_Lap, record->how_Many_Laps), record->how_Many_Laps));
    set_text(total_Laps, std::to_string(record->how_Many_Laps));
}

// The results index lap_Goals, so the order of that list in the scene must stay drag, sprint,
// stunt. LevelType::Race is the sprint here; levels raced by laps take the default.
int InGameGUI::lap_goal_of(LevelType type) {
    switch (type) {
        case LevelType::Drag: return 0;
        case LevelType::Race: return 1;
        case LevelType::Stunt: return 2;
        default: return -1;
    }
}

void InGameGUI::Set_Position_In_Victory(int pos) {
    static const char* const places[] = {"1ST", "2ND", "3RD", "4TH"};
    // Places count from zero: 0 reads "1ST" and 3 reads "4TH". Any other place leaves both labels
    // unchanged.
    if (pos < 0 || pos > 3) return;
    set_text(victory_Position, places[pos]);
    set_text(fail_Position, places[pos]);
}

void InGameGUI::Enable_Race_Components() { set_all_active(Race_Components, true); }
void InGameGUI::Disable_Race_Components() { set_all_active(Race_Components, false); }
void InGameGUI::enable_para_objs() { set_all_active(objs_to_disable, true); }
void InGameGUI::disable_para_objs() { set_all_active(objs_to_disable, false); }

void InGameGUI::Destroy_All_Cars() {
    // Takes every object with the car tag, making no exception for the one the player drives.
    for (GameObject* car : engine().find_all_with_tag(tags::car)) destroy(car);
}

void InGameGUI::set_nos_interactable(bool interactable) {
    // Writes only on a change, so repeated calls with the same state leave the button untouched.
    if (NOS_Button && NOS_Button->interactable != interactable) NOS_Button->interactable = interactable;
}

void InGameGUI::Make_NOS_Interactable() { set_nos_interactable(true); }
void InGameGUI::Make_NOS_Interactable_False() { set_nos_interactable(false); }

void InGameGUI::Enable_WrongDirectionPanel() { set_active(Wrong_Direction_Panel, true); }
void InGameGUI::Disable_WrongDirectionPanel() { set_active(Wrong_Direction_Panel, false); }

void InGameGUI::Open_Car_Selection_Panel() { set_active(car_Selection_Panel, true); }

// With -1, on_update neither pauses nor resumes, and the tip's driving time stands still.
void InGameGUI::set_up_by_scene_controller() { Mode = -1; }

void InGameGUI::show_standing_name(int place, const std::string& name) {
    // Places count from zero, and a place without a line of its own is ignored.
    if (place < 0 || place >= int(player_Names.size())) return;
    if (TextLabel* line = player_Names[place].get()) line->text = name;
}

void InGameGUI::show_wrong_way(bool wrong_way) {
    if (Wrong_Direction_Panel && Wrong_Direction_Panel->active_self() != wrong_way)
        Wrong_Direction_Panel->set_active(wrong_way);
}

void InGameGUI::close_Car_Selection_Panel() {
    engine().set_time_scale(1.f);
    set_active(car_Selection_Panel, false);
    set_active(loading_obj, true);
    // This flag lives outside the component and so outlasts the reload; it has to be cleared by
    // hand.
    game_data::is_game_end = false;
    // The loading screen reloads this scene, now with the chosen vehicle.
    send_message(loading_obj.get(), messages::start_loading_loaded);
}

void InGameGUI::language_change() {
    set_active(languages_panel, true);
    play_button_click();
}

void InGameGUI::language_selection_panel(int lang_id) {
    // Stored before the notice below, which carries no id of its own.
    prefs().set_int(pref_keys::language_selected, lang_id);
    if (Language_Changer_Manager* languages = Language_Changer_Manager::Instance())
        languages->language_has_been_changed();
    set_active(languages_panel, false);
}

void InGameGUI::Tip_Ok_Pressed() {
    prefs().set_int(pref_keys::tip_once, 1);
    send_tip_off();
}

void InGameGUI::send_tip_off() {
    // The tip stays active while it leaves, and its driving time stays above the limit; without
    // this flag let_tip_go_by_itself would start a new departure each frame.
    tip_leaving_ = true;
    if (auto* animator = tip ? tip->get_component<Animator>() : nullptr) animator->set_trigger("goback");
    start_sequence("put_tip_away", put_tip_away());
}

void InGameGUI::let_tip_go_by_itself() {
    if (tip_leaving_ || !tip || !tip->active_in_hierarchy()) return;
    // The time adds up and is not reset by a stop: 4 s of driving, a halt and 2 s more reach the
    // limit of 6.
    if (Mode == 0 && player_is_driving()) tip_driving_seconds_ += delta_time();
    if (tip_driving_seconds_ >= kTipDrivingSeconds) send_tip_off();
}

bool InGameGUI::player_is_driving() const {
    // One dashboard at speed is enough. The search runs only while a tip is standing in Mode 0,
    // since the caller tests that first.
    for (const Dashboard* dashboard : engine().find_objects_of_type<Dashboard>())
        if (dashboard->shown_speed() >= kDrivingSpeedKmh) return true;
    return false;
}

Sequence InGameGUI::put_tip_away() {
    co_await wait_seconds(kTipLeaveSeconds);
    set_active(tip, false);
}

void InGameGUI::enable_Controls_Tick() {
    // Clears every tick first, so at most one is left on; a stored scheme outside the list leaves
    // none.
    set_all_active(control_ticks, false);
    const int scheme = prefs().get_int(pref_keys::control_type);
    if (scheme >= 0 && scheme < int(control_ticks.size())) set_active(control_ticks[scheme], true);
}

}  // namespace velkaro
