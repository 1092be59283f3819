/*
 * Turns a stored float into one of two pictures. The start chooses the key by the is_music flag,
 * while each swap operation has a fixed key and reads the preference without changing it.
 */
#include "presentation/sprite_switch.hpp"

#include "platform/game_object.hpp"
#include "platform/store/prefs.hpp"
#include "state/pref_keys.hpp"

namespace velkaro {

VELKARO_COMPONENT(sprite_switch);

void sprite_switch::describe(Description<sprite_switch>& d) {
    using S = sprite_switch;
    d.field("is_music", &S::is_music).field("image_1", &S::image_1).field("image_2", &S::image_2);
    d.operation("sprite_swap", &S::sprite_swap).operation("sprite_swap2", &S::sprite_swap2);
}

void sprite_switch::on_start() {
    image_com = object().get_component<Image>();
    // At the start only the two settled values change the picture.
    show_setting(is_music ? pref_keys::music_value : pref_keys::sound_value, true);
}

void sprite_switch::sprite_swap() { show_setting(pref_keys::music_value, false); }

void sprite_switch::sprite_swap2() { show_setting(pref_keys::sound_value, false); }

void sprite_switch::show_setting(const char* key, bool only_whole_values) {
    Image* image = image_com.get();
    if (!image) return;
    const float value = prefs().get_float(key);
    // At the start a stored 0.5 leaves the picture as the scene set it; from a swap the same 0.5
    // shows image_1, as does anything but 0.
    if (only_whole_values && value != 0.f && value != 1.f) return;
    image->picture = value != 0.f ? image_1 : image_2;
}

}  // namespace velkaro
