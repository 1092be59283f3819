// The selected-vehicle singleton: which vehicle (and character) the player
// picked, backed by the store so it survives scenes and runs, plus the
// upgrade levels the vehicle selection loads for it.
#pragma once
#include "platform/reflection.hpp"
#include "state/singleton.hpp"

namespace velkaro {

class game_data final : public Singleton<game_data> {
public:
    int ist_clip_size = 1;
    int ist_damage = 1;
    int zoom = 1;
    int ist_stability = 1;  // from "weapon_" n "stability"

    // Set when a game has ended, cleared when a menu or a new game starts.
    static inline bool is_game_end = false;

    static game_data* Instance() { return mInstance(); }
    static void Instance(game_data* instance) { mInstance(instance); }

    // The selected vehicle number (1-based), kept by the selection
    // (state/selection.hpp); a first read stores 1.
    int get_ist_weapon_no();
    void set_ist_weapon_no(int weapon_number);
    // Upgrade levels of the selected vehicle, 1 until one was bought.
    int get_ist_clipsize();
    int get_ist_damage();

    static void describe(Description<game_data>& d) {
        d.field("ist_clip_size", &game_data::ist_clip_size);
        d.field("ist_damage", &game_data::ist_damage);
        d.field("zoom", &game_data::zoom);
        d.field("ist_stability", &game_data::ist_stability);
        d.operation("set_ist_weapon_no", &game_data::set_ist_weapon_no);
    }
};

}  // namespace velkaro
