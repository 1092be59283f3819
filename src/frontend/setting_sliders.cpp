/*
 * The five sliders share one reading and one writing path in the base class and differ only in the
 * Setting each returns: entry, range and optional mirror. set_value carries the stored number to
 * the slider and the mirror, and on_slider_change stores the moved value and then runs set_value
 * again.
 */
#include "frontend/setting_sliders.hpp"

#include <algorithm>

#include "audio/loudness_settings.hpp"
#include "platform/store/prefs.hpp"
#include "state/game_manager1.hpp"
#include "state/pref_keys.hpp"

namespace velkaro {

VELKARO_COMPONENT(sensitivity_value);
VELKARO_COMPONENT(music_senstivity_value);
VELKARO_COMPONENT(sound_senstivity_value);
VELKARO_COMPONENT(music_value);
VELKARO_COMPONENT(sound_value);

namespace {
constexpr float absent_default = 0.5f;
}  // namespace

void SettingSlider::set_value() {
    const Setting s = setting();
    PrefsStore& store = prefs();
    if (!store.has_key(s.entry)) store.set_float(s.entry, absent_default);
    const float stored = store.get_float(s.entry);
    // A change event raised here would come back through on_slider_change, which itself calls
    // set_value.
    if (Slider* slider = sen_slider.get()) slider->set_value_quietly(stored);
    if (s.mirror) *s.mirror = stored;
}

void SettingSlider::on_slider_change() {
    Slider* slider = sen_slider.get();
    if (!slider) return;
    const Setting s = setting();
    prefs().set_float(s.entry, std::clamp(slider->value(), s.low, s.high));
    // Reading back puts the slider on the clamped value: sensitivity dragged to 0.02 is stored as
    // 0.1, and the slider returns to 0.1.
    set_value();
    // The music and sound toggles on screen follow the slider.
    if (s.mirror) show_stored_loudness_everywhere();
}

SettingSlider::Setting sensitivity_value::setting() const { return {pref_keys::sen_value, 0.1f, 1.f, nullptr}; }
SettingSlider::Setting music_senstivity_value::setting() const {
    return {pref_keys::music_value, 0.f, 1.f, &GameManager1::music_volume};
}
SettingSlider::Setting sound_senstivity_value::setting() const {
    return {pref_keys::sound_value, 0.f, 1.f, &GameManager1::sound_volume};
}
SettingSlider::Setting music_value::setting() const {
    return {pref_keys::music_value, 0.f, 1.f, &GameManager1::music_volume};
}
SettingSlider::Setting sound_value::setting() const {
    return {pref_keys::sound_value, 0.f, 1.f, &GameManager1::sound_volume};
}

}  // namespace velkaro
