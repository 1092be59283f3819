/*
 * Enters the folder's component type and cross-scene statics in their registries, once per run
 * however often it is called.
 */
#include "state/register_types.hpp"

#include "state/selection.hpp"

namespace velkaro {

// Each defined beside its class by VELKARO_COMPONENT and VELKARO_STATIC.
void register_game_data_type();
void register_game_data_is_game_end_static();
void register_GameManager1_music_volume_static();
void register_GameManager1_sound_volume_static();

// Adding a static again would take its current value as the initial one, so a later reset would
// restore that.
void register_state_types() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    register_game_data_type();
    register_game_data_is_game_end_static();
    register_GameManager1_music_volume_static();
    register_GameManager1_sound_volume_static();
    Selection::register_statics();
}

}  // namespace velkaro
