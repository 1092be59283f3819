/*
 * Runs the vehicle panel around one number, current_weapon, which paging moves and which buying
 * and starting the game act on. Enabling the panel takes that number from the current selection,
 * then copies the vehicle's stored stats into the shared game record. Paging alone leaves the
 * selection as it was; buying a vehicle or filling the record moves it. The record is filled once
 * more just before the gameplay scene is asked for.
 */
#include "frontend/weapon_selection.hpp"

#include <charconv>

#include "frontend/characer_selection_env.hpp"
#include "frontend/price_label.hpp"
#include "platform/engine.hpp"
#include "platform/log.hpp"
#include "platform/store/prefs.hpp"
#include "presentation/components_by_name.hpp"
#include "presentation/widget_switches.hpp"
#include "scene/game_manager.hpp"
#include "state/game_data.hpp"
#include "state/messages.hpp"
#include "state/pref_keys.hpp"
#include "state/selection.hpp"
#include "state/tags.hpp"

namespace velkaro {

VELKARO_COMPONENT(weapon_selection);

void weapon_selection::describe(Description<weapon_selection>& d) {
    using W = weapon_selection;
    d.field("guns", &W::guns)
        .field("cars_Obj", &W::cars_Obj)
        .field("level_Selection_Panel", &W::level_Selection_Panel)
        .field("not_enough_coinobj", &W::not_enough_coinobj)
        .field("loading_panel", &W::loading_panel)
        .field("upgrade_panel", &W::upgrade_panel)
        .field("total_weapons", &W::total_weapons)
        .field("current_weapon", &W::current_weapon)
        .field("main_menu", &W::main_menu)
        .field("total_coins_text", &W::total_coins_text)
        .field("weapon_selections", &W::weapon_selections)
        .field("next_scene", &W::next_scene);
    d.operation("next_weapon_btn_click", &W::next_weapon_btn_click)
        .operation("prev_weapon_btn_click", &W::prev_weapon_btn_click)
        .operation("buy_weapon", &W::buy_weapon)
        .operation("set_game_data_values", &W::set_game_data_values)
        .operation("upgrade_weapon", &W::upgrade_weapon)
        .operation("next_pressed", &W::next_pressed)
        .operation("set_next_scene", &W::set_next_scene)
        .operation("back_pressed", &W::back_pressed)
        .operation("rate_us_pressed", &W::rate_us_pressed)
        .operation("show_total_coins", &W::show_total_coins)
        .operation("activate_weapon", &W::activate_weapon)
        .operation("disable_all", &W::disable_all);
}

// Entry 0 stands for no vehicle, so a list of four entries gives a total of 3.
void weapon_selection::on_create() { total_weapons = int(guns.size()) - 1; }

void weapon_selection::on_enable() {
    show_total_coins();
    // This has to come before set_game_data_values, which selects whatever current_weapon holds;
    // activate_weapon is what sets it from the selection.
    activate_weapon();
    set_game_data_values();
}

void weapon_selection::show_entry(int n, bool shown) {
    // A number outside the list is ignored, so callers can pass one without checking it first.
    if (n >= 0 && n < int(guns.size())) set_shown(guns[size_t(n)], shown);
}

void weapon_selection::next_weapon_btn_click(const std::string& wep_no) {
    // The old entry is hidden while current_weapon still names it; after the number moves there is
    // no record of which entry was showing.
    show_entry(current_weapon, false);
    if (wep_no.empty()) {
        ++current_weapon;
        // Wraps to 1 and not to 0, so paging skips entry 0: with a total of 3, vehicle 3 is
        // followed by 1.
        if (current_weapon > total_weapons) current_weapon = 1;
        show_entry(current_weapon, true);
        if (cars_Obj) cars_Obj->make_charater_on(current_weapon);
        return;
    }
    int number = 0;
    const auto [end, error] = std::from_chars(wep_no.data(), wep_no.data() + wep_no.size(), number);
    // The whole text has to be a number: "2" passes, while "2x" parses as 2 but stops before the
    // end and is refused.
    if (error != std::errc() || end != wep_no.data() + wep_no.size()) {
        log_line("weapon_selection: \"" + wep_no + "\" is no vehicle number");
        // The entry was hidden at the top, so a refused text must show it again or the panel would
        // be left without a vehicle.
        show_entry(current_weapon, true);
        return;
    }
    current_weapon = number > total_weapons ? 1 : number;
    show_entry(current_weapon, true);
}

void weapon_selection::prev_weapon_btn_click() {
    show_entry(current_weapon, false);
    --current_weapon;
    // Stepping back from 1 gives 0, which becomes the last vehicle.
    if (current_weapon < 1) current_weapon = total_weapons;
    show_entry(current_weapon, true);
    if (cars_Obj) cars_Obj->make_charater_on(current_weapon);
}

void weapon_selection::buy_weapon(GameObject* coins_req) {
    PrefsStore& store = prefs();
    const int coins = store.get_int(pref_keys::total_coins);
    const std::optional<int> price = price_in_label(coins_req, "weapon_selection");
    // Without a readable price the purchase ends here, before an unlock, the selection or the
    // coins are touched.
    if (!price) return;
    // Having just the price is enough: 500 coins against a price of 500 buy the vehicle and leave
    // 0.
    if (coins >= *price) {
        store.set_int(pref_keys::weapons_unlocked(current_weapon), 1);
        // The bought vehicle must be the selection before activate_weapon runs, because that
        // method shows the selected vehicle and resets current_weapon from it.
        Selection::choose_vehicle(current_weapon);
        disable_all();
        activate_weapon();
        store.set_int(pref_keys::total_coins, coins - *price);
        show_total_coins();
    } else if (not_enough_coinobj) {
        not_enough_coinobj->set_active(true);
        engine().send_message(*not_enough_coinobj, messages::set_prev_panel, &object());
    }
}

// Makes the vehicle on show the selected one and refills the record from the entries stored under
// its number, so stats upgraded since the last call are picked up.
void weapon_selection::set_game_data_values() {
    game_data* record = game_data::Instance();
    Selection::choose_vehicle(current_weapon);
    const PrefsStore& store = prefs();
    record->ist_clip_size = store.get_int(pref_keys::weapon_stat(current_weapon, pref_keys::stat_clipsize));
    record->ist_damage = store.get_int(pref_keys::weapon_stat(current_weapon, pref_keys::stat_damage));
    record->ist_stability = store.get_int(pref_keys::weapon_stability(current_weapon));
    record->zoom = store.get_int(pref_keys::weapon_stat(current_weapon, pref_keys::stat_zoom));
}

void weapon_selection::upgrade_weapon(int weapon_num) {
    send_message(find_with_tag(tags::custom_banner), messages::screen_change);
    // Set before the panel is shown, since the upgrade panel reads this number when it is enabled
    // to decide which page to open.
    GameManager::weapon_upgrade_no = weapon_num;
    set_shown(upgrade_panel, true);
}

void weapon_selection::next_pressed() {
    // Done first so that the game starts with the vehicle last paged to, even if the selection
    // still names another.
    set_game_data_values();
    if (cars_Obj) cars_Obj->make_allcharater_off();
    object().set_active(false);
    // Cleared before the load is requested, so the flag of a finished game is not carried into the
    // new one.
    game_data::is_game_end = false;
    if (loading_panel) {
        loading_panel->set_active(true);
        engine().send_message(*loading_panel, messages::start_loading, next_scene);
    }
}

void weapon_selection::back_pressed() {
    if (cars_Obj) cars_Obj->make_allcharater_off();
    object().set_active(false);
    set_shown(level_Selection_Panel, true);
}

void weapon_selection::rate_us_pressed() { open_setting_address("rate_us_url"); }

void weapon_selection::show_total_coins() { refresh_count_displays(); }

void weapon_selection::activate_weapon() {
    const int id = Selection::vehicle();
    for (int n = 1; n <= total_weapons; ++n) show_entry(n, n == id);
    current_weapon = id;
    // With nothing selected the loop has hidden all the vehicles, so entry 0 is shown instead.
    // current_weapon still becomes 1, which gives later steps a real vehicle number to work with.
    if (id == 0) {
        show_entry(0, true);
        current_weapon = 1;
    }
    if (cars_Obj) cars_Obj->make_charater_on(id);
}

void weapon_selection::disable_all() {
    // Starts at 1, so entry 0 stays as it is.
    for (int n = 1; n <= total_weapons; ++n) show_entry(n, false);
}

}  // namespace velkaro
