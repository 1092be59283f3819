/*
 * Builds the store's numbered entry names by joining fixed text and a number; changing a separator
 * would cut the game off from values already saved.
 */
#include "state/pref_keys.hpp"

namespace velkaro::pref_keys {

std::string weapon_stat(int n, std::string_view stat) {
    return "weapon_" + std::to_string(n) + "_" + std::string(stat);
}

std::string weapons_unlocked(int n) { return "weapons_unlocked_" + std::to_string(n); }

std::string characters_unlocked(int n) { return "characters_unlocked_" + std::to_string(n); }

// weapon_stat(3, "stability") would give "weapon_3_stability", a different entry.
std::string weapon_stability(int n) { return "weapon_" + std::to_string(n) + "stability"; }

std::string best_race_time(std::string_view scene, int level) {
    return "best_race_time_" + std::string(scene) + "_" + std::to_string(level);
}

}  // namespace velkaro::pref_keys
