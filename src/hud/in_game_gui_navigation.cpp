// Pausing and leaving play: pause and resume, restart, home, next level,
// upgrade, the item store from the failure panel, continue after the
// results, the two audio toggles and the outside links.
#include <string>

#include "ads/links.hpp"
#include "audio/audio_sources_collector.hpp"
#include "audio/loudness_settings.hpp"
#include "hud/in_game_gui.hpp"
#include "platform/animator.hpp"
#include "platform/application.hpp"
#include "platform/engine.hpp"
#include "platform/scene_manager.hpp"
#include "presentation/widget_switches.hpp"
#include "scene/game_starter.hpp"
#include "state/game_data.hpp"
#include "state/messages.hpp"
#include "state/selection.hpp"
#include "state/tags.hpp"

namespace velkaro {
namespace {

constexpr float kResultsLeaveSeconds = 5.f;
constexpr const char* kMainMenu = "main_menu";

void continue_panel(const Ref<GameObject>& panel) {
    if (auto* animator = panel->get_component<Animator>()) animator->set_trigger("continue");
}

}  // namespace

void InGameGUI::paused_btn_pressed() {
    if (audio_Collector) audio_Collector->mute_em_all();
    Show_Banner();
    show_ad_without_date_checker("");
    set_shown(pause_panel, true);
    engine().set_time_scale(0.f);
    Mode = 1;
}

void InGameGUI::OnApplicationPause(bool paused) {
    const bool in_the_store = store_panel && store_panel->active_in_hierarchy();
    if (paused && Mode == 0 && !in_the_store) paused_btn_pressed();
}

void InGameGUI::resume_pressed() {
    if (audio_Collector) audio_Collector->UnMute_em_all();
    Hide_Banner();
    engine().set_time_scale(1.f);
    Mode = 0;
    set_shown(pause_panel, false);
}

void InGameGUI::restart_btn_pressed() {
    engine().set_time_scale(1.f);
    set_shown(loading_obj, true);
    game_data::is_game_end = false;
    send_message(loading_obj.get(), messages::start_loading_loaded);
}

void InGameGUI::home_btn_pressed() {
    engine().set_time_scale(1.f);
    set_shown(loading_obj, true);
    game_data::is_game_end = false;
    send_message(loading_obj.get(), messages::start_loading, kMainMenu);
}

// A level race goes straight on to the next level's race, with the same car
// and driver; the menu's level selection still opens after a later HOME. Past
// the last level, and from the city, the level selection comes instead.
void InGameGUI::next_button_pressed() {
    engine().set_time_scale(1.f);
    level_no += 1;
    Selection::choose_level(level_no);
    if (!has_level_race(level_no)) {
        leave_for_main_menu();
        return;
    }
    Selection::leave_game_for_menu();
    set_shown(loading_obj, true);
    game_data::is_game_end = false;
    send_message(loading_obj.get(), messages::start_loading_loaded);
}

bool InGameGUI::has_level_race(int level) {
    GameObject* holder = engine().find("game_starter");
    const auto* starter = holder ? holder->get_component<game_starter>() : nullptr;
    if (!starter || starter->_is_Career_Game || starter->_is_Taxi_Game) return false;
    return level >= 1 && level < int(starter->levels.size()) && starter->levels[size_t(level)];
}

// Leaves the level as it is; the menu opens on the garage's upgrade page,
// whose start comes back to this scene.
void InGameGUI::upgrade_button_pressed() {
    engine().set_time_scale(1.f);
    game_data::is_game_end = false;
    Selection::leave_game_for_garage(engine().scenes().active_name());
    leave_for_main_menu();
}

void InGameGUI::leave_for_main_menu() {
    set_shown(loading_obj, true);
    Selection::leave_game_for_menu();
    send_message(loading_obj.get(), messages::start_loading, kMainMenu);
}

// Closing the store brings the failure panel back.
void InGameGUI::buy_button_pressed() {
    set_shown(store_panel, true);
    send_message(store_panel.get(), messages::set_prev_panel, level_fail_panel.get());
}

void InGameGUI::Continue_Pressed() {
    if (level_success_panel && level_success_panel->active_in_hierarchy()) continue_panel(level_success_panel);
    else if (level_fail_panel && level_fail_panel->active_in_hierarchy()) continue_panel(level_fail_panel);
    start_sequence("put_results_away", put_results_away());
    // A taxi city goes on with its next fare.
    send_message(find_with_tag(tags::taxi_manager), messages::next_fare);
}

// Game time: a pause meanwhile holds the panels on screen.
Sequence InGameGUI::put_results_away() {
    co_await wait_seconds(kResultsLeaveSeconds);
    set_shown(level_success_panel, false);
    set_shown(level_fail_panel, false);
}

void InGameGUI::music_clicked(GameObject* button_clicked) {
    toggle_loudness(isMusicMute, store_music_value, button_clicked, messages::sprite_swap);
}

void InGameGUI::sound_clicked(GameObject* sound_btnClicked) {
    toggle_loudness(isSoundMute, store_sound_value, sound_btnClicked, messages::sprite_swap2);
}

// Full or silent; the button's picture then follows the stored value.
void InGameGUI::toggle_loudness(bool& muted, void (*store)(float), GameObject* button, const char* picture_message) {
    velkaro::toggle_loudness(muted, store, sound_objs);
    if (audio_Collector) audio_Collector->Update_AudioPause();
    send_message(button, picture_message);
}

void InGameGUI::open_more_games() { open_link(links::more_games_link1); }

void InGameGUI::open_privacy_link() { open_link(links::privacy_link); }

// The social page is not opened from play.
void InGameGUI::fb_pressed() {}

void InGameGUI::start_play() {
    engine().set_time_scale(1.f);
    engine().scenes().load(engine().scenes().active_build_index());
}

}  // namespace velkaro
