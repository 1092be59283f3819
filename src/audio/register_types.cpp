/*
 * Registers the folder's components and the is_alarm static once. A new component needs both a
 * declaration and a call here, and a misspelt name shows up only when linking.
 */
#include "audio/register_types.hpp"

namespace velkaro {

// Each defined beside its class by VELKARO_COMPONENT and VELKARO_STATIC.
void register_AudioPause1_type();
void register_audiopause_volume_type();
void register_AudioSourcesCollector_type();
void register_ingame_music_type();
void register_interactive_sound_player_type();
void register_loudness_faces_type();
void register_play_btn_Sound_type();
void register_PlayFX_type();
void register_ingame_music_is_alarm_static();

void register_audio_types() {
    static bool registered = false;
    if (registered) return;
    // Set before the registrations run, so a second call returns at once and registers nothing
    // twice.
    registered = true;
    register_AudioPause1_type();
    register_audiopause_volume_type();
    register_AudioSourcesCollector_type();
    register_ingame_music_type();
    register_interactive_sound_player_type();
    register_loudness_faces_type();
    register_play_btn_Sound_type();
    register_PlayFX_type();
    register_ingame_music_is_alarm_static();
}

}  // namespace velkaro
