/*
 * Writes the loudness settings and spreads a change. Each store function sets the preference and
 * its static mirror together, so that cues reading the mirror agree with controls reading the
 * entry.
 */
#include "audio/loudness_settings.hpp"

#include <algorithm>

#include "audio/audiopause_volume.hpp"
#include "platform/engine.hpp"
#include "platform/store/prefs.hpp"
#include "state/game_manager1.hpp"
#include "state/messages.hpp"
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

float stored_loudness(bool music) { return prefs().get_float(music ? pref_keys::music_value : pref_keys::sound_value); }

void toggle_loudness(bool& muted, void (*store)(float), const std::vector<Ref<GameObject>>& sound_objs) {
    // The store function also tells which setting to read. A stored 0.4 gives muted false, flipped
    // to true, so 0 is stored; a stored 0 leads to 1.
    muted = stored_loudness(store == &store_music_value) <= 0.f;
    muted = !muted;
    store(muted ? 0.f : 1.f);
    for (const Ref<GameObject>& o : sound_objs)
        if (auto* volume = o ? o->get_component<audiopause_volume>() : nullptr) volume->update_value();
    show_stored_loudness_everywhere();
}

void show_stored_loudness_everywhere() {
    Engine& e = engine();
    // The list is copied first, so a handler that adds a root cannot upset the iteration.
    std::vector<GameObject*> roots;
    for (const auto& root : e.roots()) roots.push_back(root.get());
    for (GameObject* root : roots)
        if (root->active_self()) e.broadcast_message(*root, messages::show_stored_loudness);
}

}  // namespace velkaro
