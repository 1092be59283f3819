/*
 * Compares the current vehicle selection with the number in the entry's guns component and shows
 * either the equipped mark or the equip button, at start, on enable and after a press.
 */
#include "frontend/equip_weapon_buttons.hpp"

#include "audio/play_btn_sound.hpp"
#include "frontend/guns.hpp"
#include "frontend/weapon_selection.hpp"
#include "platform/engine.hpp"
#include "presentation/widget_switches.hpp"
#include "state/messages.hpp"
#include "state/selection.hpp"

namespace velkaro {

VELKARO_COMPONENT(equip_weapon_buttons);

void equip_weapon_buttons::describe(Description<equip_weapon_buttons>& d) {
    using E = equip_weapon_buttons;
    d.field("equip_btn_obj", &E::equip_btn_obj)
        .field("equiped_btn_obj", &E::equiped_btn_obj)
        .field("my_weapon_no", &E::my_weapon_no)
        .field("weapon_no", &E::weapon_no);
    d.operation("btn_equip", &E::btn_equip).operation("activate_equip_btn", &E::activate_equip_btn);
}

void equip_weapon_buttons::btn_equip() {
    // The message goes first because activate_equip_btn reads the selection back; refreshing
    // earlier would show the old state.
    if (auto* panel = engine().find_object_of_type<weapon_selection>())
        engine().send_message(panel->object(), messages::set_game_data_values);
    activate_equip_btn();
    play_button_click();
}

void equip_weapon_buttons::activate_equip_btn() {
    weapon_no = Selection::vehicle();
    // Without guns on the object, my_weapon_no keeps its earlier value, -1 by default. With
    // vehicle 3 selected, entry 3 shows the mark and entry 2 the button.
    if (const auto* entry = object().get_component<guns>()) my_weapon_no = entry->this_weapon_no;
    const bool equipped = weapon_no == my_weapon_no;
    set_shown(equiped_btn_obj, equipped);
    set_shown(equip_btn_obj, !equipped);
}

}  // namespace velkaro
