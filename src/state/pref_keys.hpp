// Names of every entry the game keeps in the store, written exactly as the
// store holds them (case matters, typos included: "share_us_propmt").
#pragma once
#include <string>
#include <string_view>

namespace velkaro::pref_keys {

inline constexpr const char* which_country = "which_country";
inline constexpr const char* fake_loading_time_factor = "fake_loading_time_factor";
inline constexpr const char* total_coins = "total_coins";
inline constexpr const char* level_end_total_fps = "level_end_total_fps";
inline constexpr const char* sen_value = "sen_value";
inline constexpr const char* air_strike_count = "air_strike_count";
inline constexpr const char* medic_pack_count = "medic_pack_count";
inline constexpr const char* yes_no_rate_us = "yes_no_rate_us";
inline constexpr const char* grenade_count = "grenade_count";
inline constexpr const char* rocket_count = "rocket_count";
inline constexpr const char* tut = "tut";
inline constexpr const char* rate_us_pressed = "rate_us_pressed";
inline constexpr const char* music_value = "music_value";
inline constexpr const char* sound_value = "sound_value";
inline constexpr const char* consent_taken_or_not = "consent_taken_or_not";
inline constexpr const char* control_type = "control_type";
inline constexpr const char* levels_unlocked = "levels_unlocked";
inline constexpr const char* Playing_first_time = "Playing_first_time";
inline constexpr const char* like_game = "like_game";
inline constexpr const char* language_selected = "language_selected";
inline constexpr const char* weapon_sel_1 = "weapon_sel_1";
inline constexpr const char* tip_once = "tip_once";
inline constexpr const char* video_watched = "video_watched";
inline constexpr const char* share_us_propmt = "share_us_propmt";
inline constexpr const char* saved_missiles = "saved_missiles";
inline constexpr const char* shield_count = "shield_count";
inline constexpr const char* ist_Time = "ist_Time";
inline constexpr const char* TankExplosives = "TankExplosives";
inline constexpr const char* dev_rel = "dev_rel";
inline constexpr const char* stars_value1 = "stars_value1";
inline constexpr const char* stars_value2 = "stars_value2";
inline constexpr const char* stars_value3 = "stars_value3";

// Upgrade stats the vehicle selection reads; the upgrade bars take theirs
// from the scene.
inline constexpr const char* stat_clipsize = "clipsize";
inline constexpr const char* stat_damage = "damage";
inline constexpr const char* stat_zoom = "zoom";

// Per-vehicle entries; n is the vehicle (or character) number.
std::string weapon_stat(int n, std::string_view stat);  // "weapon_3_damage"
std::string weapons_unlocked(int n);                    // "weapons_unlocked_3"
std::string characters_unlocked(int n);                 // "characters_unlocked_3"
// "weapon_3stability": no "_" before the stat, unlike the upgrade bars' entries.
std::string weapon_stability(int n);

// The fastest won race of a level, in seconds, by scene and level number:
// "best_race_time_1_3" (the career's levels are other circuits).
std::string best_race_time(std::string_view scene, int level);

}  // namespace velkaro::pref_keys
