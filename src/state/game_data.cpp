/*
 * Passes the vehicle choice through to Selection and reads that vehicle's upgrade levels from the
 * store.
 */
#include "state/game_data.hpp"

#include "platform/store/prefs.hpp"
#include "state/pref_keys.hpp"
#include "state/selection.hpp"
#include "state/statics.hpp"

namespace velkaro {

VELKARO_COMPONENT(game_data);
VELKARO_STATIC(game_data, is_game_end);

int game_data::get_ist_weapon_no() { return Selection::vehicle(); }

void game_data::set_ist_weapon_no(int weapon_number) { Selection::choose_vehicle(weapon_number); }

// Reads the store on each call under a key built from the selected vehicle's number; the
// ist_clip_size field is not consulted.
int game_data::get_ist_clipsize() {
    return prefs().get_int(pref_keys::weapon_stat(get_ist_weapon_no(), pref_keys::stat_clipsize), 1);
}

int game_data::get_ist_damage() {
    return prefs().get_int(pref_keys::weapon_stat(get_ist_weapon_no(), pref_keys::stat_damage), 1);
}

}  // namespace velkaro
