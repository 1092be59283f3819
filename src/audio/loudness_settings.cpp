#include "audio/loudness_settings.hpp"

#include <algorithm>

#include "platform/store/prefs.hpp"
#include "state/game_manager1.hpp"
#include "state/pref_keys.hpp"

namespace velkaro {

void store_music_value(float value) {
    value = std::clamp(value, 0.f, 1.f);
    prefs().set_float(pref_keys::music_value, value);
    GameManager1::music_volume = value;
}

void store_sound_value(float value) {
    value = std::clamp(value, 0.f, 1.f);
    prefs().set_float(pref_keys::sound_value, value);
    GameManager1::sound_volume = value;
}

}  // namespace velkaro
