/*
 * Shows one vehicle's clip-size level as pips, with the price of the next. on_create supplies the
 * starting level, and activate_blips redraws everything from the store, so it must run again after
 * the level changes for the pips to follow.
 */
#include "frontend/clip_size_controller.hpp"

#include "platform/log.hpp"
#include "platform/store/prefs.hpp"
#include "presentation/widget_switches.hpp"
#include "state/pref_keys.hpp"
#include "state/prefs_defaults.hpp"

namespace velkaro {

VELKARO_COMPONENT(clip_size_controller);

void clip_size_controller::describe(Description<clip_size_controller>& d) {
    using C = clip_size_controller;
    d.field("weapon_number", &C::weapon_number)
        .field("initial_value", &C::initial_value)
        .field("final_value", &C::final_value)
        .field("blips", &C::blips)
        .field("upgrade_prices", &C::upgrade_prices)
        .field("upgrade_price_text", &C::upgrade_price_text)
        .field("upgrade_btn", &C::upgrade_btn)
        .field("weapon_name", &C::weapon_name);
    d.operation("activate_blips", &C::activate_blips);
}

void clip_size_controller::on_create() {
    weapon_name = std::to_string(weapon_number);
    // activate_blips reads this entry without naming a fallback, so the starting level is put
    // there beforehand.
    write_default_int(pref_keys::weapon_stat(weapon_number, pref_keys::stat_clipsize), initial_value);
}

void clip_size_controller::activate_blips() {
    const int level = prefs().get_int(pref_keys::weapon_stat(weapon_number, pref_keys::stat_clipsize));
    // Slot 0 is passed over: level 2 lights pips 1 and 2.
    for (size_t k = 1; k < blips.size(); ++k) set_shown(blips[k], int(k) <= level);
    if (level < final_value) {
        set_shown(upgrade_btn, true);
        const int next = level + 1;
        // Prices are indexed by the level to be bought, so level 1 shows entry 2. A list that is
        // too short leaves the button on with an empty price.
        if (next >= 0 && next < int(upgrade_prices.size())) {
            write_text(upgrade_price_text, std::to_string(upgrade_prices[size_t(next)]));
        } else {
            log_line("clip_size_controller " + weapon_name + ": no price for level " + std::to_string(next));
            write_text(upgrade_price_text, "");
        }
    } else {
        set_shown(upgrade_btn, false);
        write_text(upgrade_price_text, "");
    }
}

}  // namespace velkaro
