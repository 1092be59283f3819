/*
 * Keeps a vehicle's ownership entry in the preferences and shows the locked or unlocked look from
 * it. set_player_prefs runs at creation, so the entry exists before activate_lock_unlock reads it
 * on enable.
 */
#include "frontend/guns.hpp"

#include "platform/store/prefs.hpp"
#include "presentation/widget_switches.hpp"
#include "state/pref_keys.hpp"
#include "state/prefs_defaults.hpp"

namespace velkaro {

VELKARO_COMPONENT(guns);

void guns::describe(Description<guns>& d) {
    d.field("this_weapon_no", &guns::this_weapon_no)
        .field("locked_obj", &guns::locked_obj)
        .field("unlocked_obj", &guns::unlocked_obj)
        .field("weapon_string", &guns::weapon_string);
    d.operation("set_player_prefs", &guns::set_player_prefs)
        .operation("activate_lock_unlock", &guns::activate_lock_unlock);
}

void guns::set_player_prefs() {
    weapon_string = std::to_string(this_weapon_no);
    write_default_int(pref_keys::weapons_unlocked(this_weapon_no), 0);
    // Vehicle 1 is set to owned at each creation, whatever was stored before.
    if (this_weapon_no == 1) prefs().set_int(pref_keys::weapons_unlocked(1), 1);
}

void guns::activate_lock_unlock() {
    // Any value other than 0 counts as owned.
    const bool owned = prefs().get_int(pref_keys::weapons_unlocked(this_weapon_no)) != 0;
    set_shown(locked_obj, !owned);
    set_shown(unlocked_obj, owned);
}

}  // namespace velkaro
