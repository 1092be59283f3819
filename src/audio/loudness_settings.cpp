#include "audio/loudness_settings.hpp"

#include <algorithm>

#include "audio/audiopause_volume.hpp"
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

void toggle_loudness(bool& muted, void (*store)(float), const std::vector<Ref<GameObject>>& sound_objs) {
    muted = !muted;
    store(muted ? 0.f : 1.f);
    for (const Ref<GameObject>& o : sound_objs)
        if (auto* volume = o ? o->get_component<audiopause_volume>() : nullptr) volume->update_value();
}

}  // namespace velkaro
