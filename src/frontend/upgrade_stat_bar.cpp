/*
 * Links one upgrade level in the store to the fill of a bar. on_create() has to run first, because
 * it builds the entry name that stored_level() reads by; show_level() only draws the level it is
 * given and stores nothing.
 */
#include "frontend/upgrade_stat_bar.hpp"

#include "platform/game_object.hpp"
#include "platform/store/prefs.hpp"
#include "state/pref_keys.hpp"
#include "state/prefs_defaults.hpp"

namespace velkaro {

namespace {
constexpr float fill_per_level = 0.2f;
}

void upgrade_stat_bar::describe(Description<upgrade_stat_bar>& d) {
    using B = upgrade_stat_bar;
    d.field("inventory_name", &B::inventory_name)
        .field("weapon_number", &B::weapon_number)
        .field("initial_value", &B::initial_value)
        .field("final_value", &B::final_value)
        .field("bar_image", &B::bar_image)
        .field("weapon_name", &B::weapon_name);
}

void upgrade_stat_bar::on_create() {
    // Built from the number and the stat, so changing either field later does not move the bar to
    // another entry.
    weapon_name = pref_keys::weapon_stat(weapon_number, inventory_name);
    write_default_int(weapon_name, initial_value);
}

int upgrade_stat_bar::stored_level() const { return prefs().get_int(weapon_name); }

void upgrade_stat_bar::show_level(int level) {
    // Level 3 fills 0.6 and level 5 the whole bar. The level is not held to final_value here.
    if (bar_image) bar_image->fill_amount = static_cast<float>(level) * fill_per_level;
}

}  // namespace velkaro
