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

// A full-or-silent toggle: flips `muted`, stores 0 or 1 through `store`, and
// has the volume components of `sound_objs` apply it at once.
void toggle_loudness(bool& muted, void (*store)(float), const std::vector<Ref<GameObject>>& sound_objs);

}  // namespace velkaro
