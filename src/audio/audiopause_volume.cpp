#include "audio/audiopause_volume.hpp"

#include "platform/audio_source.hpp"
#include "platform/cars/vehicle_controller.hpp"
#include "platform/game_object.hpp"
#include "platform/store/prefs.hpp"
#include "state/game_manager1.hpp"
#include "state/pref_keys.hpp"

namespace velkaro {

VELKARO_COMPONENT(audiopause_volume);

namespace {
// The cars' engine, skid and nitro sounds follow the effects loudness.
[[maybe_unused]] const bool car_sounds_follow_loudness = (
    VehicleController::car_sound_hook =
        [](GameObject& sound) { sound.add_component<audiopause_volume>()->isMusic = false; },
    true);
}  // namespace

void audiopause_volume::on_create() { update_value(); }

void audiopause_volume::on_start() { update_value(); }

void audiopause_volume::update_value() {
    // An absent setting reads 0: silent rather than loud.
    const float value = prefs().get_float(isMusic ? pref_keys::music_value : pref_keys::sound_value);
    (isMusic ? GameManager1::music_volume : GameManager1::sound_volume) = value;
    if (auto* source = object().get_component<AudioSource>()) {
        source->volume = value;
        source->mute = value <= 0.f;
    }
}

}  // namespace velkaro
