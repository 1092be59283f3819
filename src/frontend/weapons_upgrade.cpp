/*
 * Opens on the page whose index matches the number left in GameManager, so that number has to be
 * set before the panel is enabled.
 */
#include "frontend/weapons_upgrade.hpp"

#include "audio/play_btn_sound.hpp"
#include "platform/engine.hpp"
#include "presentation/widget_switches.hpp"
#include "scene/game_manager.hpp"
#include "state/messages.hpp"
#include "state/tags.hpp"

namespace velkaro {

VELKARO_COMPONENT(weapons_upgrade);

void weapons_upgrade::describe(Description<weapons_upgrade>& d) {
    d.field("guns", &weapons_upgrade::guns)
        .field("current_weapon", &weapons_upgrade::current_weapon)
        .field("weapons_selection_panel", &weapons_upgrade::weapons_selection_panel);
    d.operation("back_pressed", &weapons_upgrade::back_pressed);
}

void weapons_upgrade::on_enable() {
    const int page = GameManager::weapon_upgrade_no;
    // One pass both shows the wanted page and hides the rest, so a page left open earlier needs no
    // separate clean-up.
    for (size_t n = 0; n < guns.size(); ++n) set_shown(guns[n], int(n) == page);
    current_weapon = page;
}

void weapons_upgrade::back_pressed() {
    send_message(find_with_tag(tags::custom_banner), messages::screen_change);
    // Page 0 is not touched here; the next on_enable settles it.
    for (size_t n = 1; n < guns.size(); ++n) set_shown(guns[n], false);
    object().set_active(false);
    play_button_click();
}

}  // namespace velkaro
