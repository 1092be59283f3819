/*
 * Keeps the item stock in step across three places: the counts here, the stored preferences and
 * the interface. Starting up loads the counts and finds the interface and the player. Each working
 * spend then lowers its count, messages the object that carries out the effect and stores the new
 * number straight away. An empty stock sends and stores nothing.
 */
#include "hud/store_item_controller.hpp"

#include "hud/in_game_gui.hpp"
#include "hud/item_effects.hpp"
#include "platform/engine.hpp"
#include "platform/store/prefs.hpp"
#include "state/messages.hpp"
#include "state/pref_keys.hpp"
#include "state/tags.hpp"

namespace velkaro {

VELKARO_COMPONENT(store_item_controller);

void store_item_controller::describe(Description<store_item_controller>& d) {
    using C = store_item_controller;
    d.field("air_strike_count", &C::air_strike_count)
        .field("medic_pack_count", &C::medic_pack_count)
        .field("grenade_count", &C::grenade_count)
        .field("shield_count", &C::shield_count)
        .field("rocket_count", &C::rocket_count)
        .field("gui_script", &C::gui_script)
        .field("player", &C::player)
        .field("item_picker", &C::item_picker)
        .field("can_bombar", &C::can_bombar);
    d.operation("calculate_variable_values", &C::calculate_variable_values)
        .operation("set_gui_values", &C::set_gui_values)
        .operation("bombard_enemies", &C::bombard_enemies)
        .operation("consume_air_strike", &C::consume_air_strike)
        .operation("consume_grenade", &C::consume_grenade)
        .operation("use_medic_kit", &C::use_medic_kit)
        .operation("consume_rocket", &C::consume_rocket);
}

void store_item_controller::on_start() {
    calculate_variable_values();
    GameObject* gui = find_with_tag(tags::ingamegui);
    gui_script = gui ? gui->get_component<InGameGUI>() : nullptr;
    // The load above may have run before gui_script was set, so the counts are pushed again once
    // the interface has been looked up.
    set_gui_values();
    can_bombar = true;
    // A failed lookup keeps whatever the field already held.
    if (GameObject* found = find_with_tag(tags::player)) player = found;
}

// Replaces the counts in memory with the stored ones, so it can be called again after the stored
// stock changes. The rocket count is left alone.
void store_item_controller::calculate_variable_values() {
    air_strike_count = prefs().get_int(pref_keys::air_strike_count);
    medic_pack_count = prefs().get_int(pref_keys::medic_pack_count);
    grenade_count = prefs().get_int(pref_keys::grenade_count);
    shield_count = prefs().get_int(pref_keys::shield_count);
    if (gui_script) set_gui_values();
}

void store_item_controller::set_gui_values() {
    if (gui_script)
        gui_script->set_items_gui_values(air_strike_count, medic_pack_count, shield_count, rocket_count, grenade_count);
}

// An air strike with no rival in sight is kept, and the player is told.
void store_item_controller::bombard_enemies() {
    if (air_strike_count <= 0) return;
    const auto* effects = item_picker ? item_picker->get_component<item_effects>() : nullptr;
    // Without an item_effects on the picker there is no one to ask about targets, and the strike
    // is spent regardless.
    if (!effects || effects->strike_target()) consume_air_strike();
    else if (gui_script) gui_script->show_no_target();
}

// Spends without looking for a target; that check belongs to bombard_enemies. With one strike left
// the count drops to 0 and 0 is stored, and a further call only refreshes the display.
void store_item_controller::consume_air_strike() {
    if (air_strike_count > 0) {
        --air_strike_count;
        send_message(item_picker.get(), messages::air_strike);
        prefs().set_int(pref_keys::air_strike_count, air_strike_count);
    }
    set_gui_values();
}

void store_item_controller::consume_grenade() {
    if (grenade_count > 0) {
        --grenade_count;
        send_message(item_picker.get(), messages::grenade);
        prefs().set_int(pref_keys::grenade_count, grenade_count);
    }
    set_gui_values();
}

// Without a player there is nobody to heal, and nothing is spent. A city
// puts a new car under the player after each race: it is looked up again.
void store_item_controller::use_medic_kit() {
    if (!player)
        if (GameObject* found = find_with_tag(tags::player)) player = found;
    // Returns before the message, so a kit is neither used nor counted down when either condition
    // fails.
    if (!player || medic_pack_count <= 0) return;
    send_message(player.get(), messages::use_medic_kit);
    --medic_pack_count;
    prefs().set_int(pref_keys::medic_pack_count, medic_pack_count);
    set_gui_values();
}

// Rockets are not spent from this stock.
void store_item_controller::consume_rocket() {}

}  // namespace velkaro
