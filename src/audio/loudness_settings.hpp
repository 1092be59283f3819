// What the music and sound controls of the settings screens store: the entry
// and its static mirror, clamped to 0..1. The sources themselves change when
// their volume components next apply the setting.
#pragma once
#include <vector>

#include "platform/game_object.hpp"
#include "platform/handle.hpp"

namespace velkaro {

void store_music_value(float value);
void store_sound_value(float value);

// The stored music (or sound) setting; absent reads 0, as the sources read it.
float stored_loudness(bool music);

// A full-or-silent toggle: `muted` is what is stored (silence or not), then
// flipped; stores 0 or 1 through `store`, has the volume components of
// `sound_objs` apply it at once and every control on screen show it.
void toggle_loudness(bool& muted, void (*store)(float), const std::vector<Ref<GameObject>>& sound_objs);

// Tells every music and sound control of the scene to show the stored settings.
void show_stored_loudness_everywhere();

}  // namespace velkaro
