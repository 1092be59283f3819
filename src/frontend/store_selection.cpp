/*
 * Runs the store panel: its tabs, its purchases and its ways out. The buy methods all go through
 * buy_pack, which either changes the stored coins and count or hands over to the not-enough-coins
 * panel. The stored entries are what counts; the total fields are copies that get_count_of_items
 * reads again. During a race the open store holds the time scale at 0, and on_disable sets it back
 * to 1, so hiding the panel is what lets the race go on.
 */
#include "frontend/store_selection.hpp"

#include "audio/play_btn_sound.hpp"
#include "frontend/purchase_meta.hpp"
#include "hud/store_item_controller.hpp"
#include "platform/engine.hpp"
#include "platform/log.hpp"
#include "platform/store/prefs.hpp"
#include "presentation/components_by_name.hpp"
#include "presentation/widget_switches.hpp"
#include "scene/game_manager.hpp"
#include "state/messages.hpp"
#include "state/pref_keys.hpp"
#include "state/tags.hpp"

namespace velkaro {

VELKARO_COMPONENT(store_selection);

void store_selection::describe(Description<store_selection>& d) {
    using S = store_selection;
    d.field("nec_panel", &S::nec_panel)
        .field("store_item_active", &S::store_item_active)
        .field("panel_to_activate", &S::panel_to_activate)
        .field("is_game_play", &S::is_game_play)
        .field("total_coins", &S::total_coins)
        .field("total_medi_pack", &S::total_medi_pack)
        .field("total_air_strike_pack", &S::total_air_strike_pack)
        .field("total_rocket_pack", &S::total_rocket_pack)
        .field("prev_panel", &S::prev_panel)
        .field("prev_panel_1", &S::prev_panel_1);
    d.operation("buy_medic_pack", &S::buy_medic_pack)
        .operation("buy_air_strike_pack", &S::buy_air_strike_pack)
        .operation("buy_grenade_pack", &S::buy_grenade_pack)
        .operation("button_item_clicked", &S::button_item_clicked)
        .operation("open_store_panel_no", &S::open_store_panel_no)
        .operation("play_btn_pressed", &S::play_btn_pressed)
        .operation("back_pressed", &S::back_pressed)
        .operation("back_simple", &S::back_simple)
        .operation("header_off", &S::header_off)
        .operation("set_prev_panel", &S::set_prev_panel)
        .operation("set_prev_1_panel", &S::set_prev_1_panel)
        .operation("prev_panel_store", &S::prev_panel_store)
        .operation("prev_panel_1_store", &S::prev_panel_1_store)
        .operation("open_nec_panel", &S::open_nec_panel)
        .operation("show_values_function", &S::show_values_function)
        .operation("get_count_of_items", &S::get_count_of_items);
}

void store_selection::on_start() {
    show_tab(panel_to_activate);
    // A player object in the scene means a race is on. This must be known before the two steps
    // below, which both depend on it, and it is not looked up again later.
    is_game_play = find_with_tag(tags::player) != nullptr;
    get_count_of_items();
    if (is_game_play) engine().set_time_scale(0.f);
}

// The first enabling comes before the start, which pauses in its place.
void store_selection::on_enable() {
    if (is_game_play) engine().set_time_scale(0.f);
    get_count_of_items();
}

// Handing over to the not-enough-coins panel keeps a race waiting: its OK
// brings the store back.
void store_selection::on_disable() {
    if (is_game_play && nec_panel && nec_panel->active_in_hierarchy()) return;
    engine().set_time_scale(1.f);
}

void store_selection::get_count_of_items() {
    const PrefsStore& store = prefs();
    total_coins = store.get_int(pref_keys::total_coins);
    total_medi_pack = store.get_int(pref_keys::medic_pack_count);
    total_air_strike_pack = store.get_int(pref_keys::air_strike_count);
    total_rocket_pack = store.get_int(pref_keys::rocket_count);
    refresh_count_displays();
    // Outside a race the work ends here; in one, the item controller, if the scene has it, is told
    // to recalculate too.
    if (!is_game_play) return;
    if (auto* items = engine().find_object_of_type<store_item_controller>()) items->calculate_variable_values();
}

void store_selection::buy_medic_pack(GameObject* obj_clicked) { buy_pack(obj_clicked, pref_keys::medic_pack_count); }

void store_selection::buy_air_strike_pack(GameObject* obj_clicked) {
    buy_pack(obj_clicked, pref_keys::air_strike_count);
}

// Grenades are spent in play like the other items, so they are sold too.
void store_selection::buy_grenade_pack(GameObject* obj_clicked) { buy_pack(obj_clicked, pref_keys::grenade_count); }

// The count grows from the stored one, not the copy read when the store
// opened, so an item spent meanwhile is not given back.
void store_selection::buy_pack(GameObject* obj_clicked, const char* count_key) {
    // Pack size and price come from the clicked button's own component, so a button without one,
    // or no button at all, is logged and sells nothing.
    const purchase_meta* pack = obj_clicked ? obj_clicked->get_component<purchase_meta>() : nullptr;
    if (!pack) {
        log_line("store_selection: " + (obj_clicked ? obj_clicked->path() : std::string("nothing")) +
                 " is no item button");
    } else if (const int coins = prefs().get_int(pref_keys::total_coins); coins < pack->price) {
        // Reached only with fewer coins than the price: 499 against 500 hands over with nothing
        // charged, while exactly 500 buys and leaves 0.
        hand_over_to_nec_panel();
    } else {
        // With 100 coins, a pack of 3 for 40 leaves 60, and a stored count of 2 becomes 5.
        prefs().set_int(pref_keys::total_coins, coins - pack->price);
        prefs().set_int(count_key, prefs().get_int(count_key) + pack->number_of_items);
        // Comes after both writes, so the copies and the displays show the new coins and the new
        // count together.
        get_count_of_items();
        refresh_count_displays();
    }
    play_button_click();
}

// Without a panel to hand over to, the store stays rather than leave an
// empty screen.
void store_selection::hand_over_to_nec_panel() {
    GameObject* nec = nec_panel.get();
    if (!nec) {
        log_line("store_selection: no not-enough-coins panel");
        return;
    }
    // The panel must be active before the store closes: closing runs on_disable, which keeps the
    // race paused only if it finds this panel showing. The message names the store as the panel to
    // bring back.
    nec->set_active(true);
    send_message(nec, messages::set_prev_panel, &object());
    close();
}

void store_selection::button_item_clicked(int no) { show_tab(no); }

void store_selection::open_store_panel_no(int temp) {
    // Unlike button_item_clicked this remembers the tab, so a call made before on_start decides
    // which tab the start shows.
    panel_to_activate = temp;
    show_tab(temp);
}

// A tab the scene does not have leaves the tabs as they are.
void store_selection::show_tab(int no) {
    if (no < 0 || no >= int(store_item_active.size()) || !store_item_active[size_t(no)]) {
        log_line("store_selection: no store tab " + std::to_string(no));
        return;
    }
    for (size_t i = 0; i < store_item_active.size(); ++i)
        if (GameObject* tab = store_item_active[i].get()) tab->set_active(int(i) == no);
}

bool store_selection::game_has_ended() const {
    GameManager* arbiter = engine().find_object_of_type<GameManager>();
    // A scene without a GameManager counts as one whose game has not ended.
    return arbiter && arbiter->is_game_ended();
}

void store_selection::play_btn_pressed() {
    // The panels of play return only to a race still going on; after its end, or in the menu, the
    // store just closes.
    if (is_game_play && !game_has_ended()) {
        set_shown(prev_panel, true);
        set_shown(prev_panel_1, true);
    }
    close();
    play_button_click();
}

void store_selection::back_pressed() {
    // In a race the earlier panel is not brought back here; closing alone lets time run again.
    if (!is_game_play) set_shown(prev_panel, true);
    close();
    play_button_click();
}

void store_selection::back_simple() { close(); }
// Does the same as back_simple under a second operation name: no panel is shown and no click is
// played.
void store_selection::header_off() { close(); }

void store_selection::set_prev_panel(GameObject* obj) { prev_panel = obj; }
void store_selection::set_prev_1_panel(GameObject* obj) { prev_panel_1 = obj; }

void store_selection::prev_panel_store(GameObject* obj) {
    // The panel is only remembered here; showing it is left to play_btn_pressed or back_pressed.
    prev_panel = obj;
    close();
}

void store_selection::prev_panel_1_store(GameObject* obj) {
    prev_panel_1 = obj;
    close();
}

void store_selection::open_nec_panel() {
    GameObject* nec = nec_panel.get();
    if (!nec) log_line("store_selection: no not-enough-coins panel");
    else if (!nec->active_self()) nec->set_active(true);
}

void store_selection::show_values_function() { refresh_count_displays(); }

// Each way out in this class ends here. Switching the object off runs on_disable, which decides
// whether time goes on.
void store_selection::close() { object().set_active(false); }

}  // namespace velkaro
