// What the music and sound controls of the settings screens store: the entry
// and its static mirror, clamped to 0..1. The sources themselves change when
// their volume components next apply the setting.
#pragma once

namespace velkaro {

void store_music_value(float value);
void store_sound_value(float value);

}  // namespace velkaro
