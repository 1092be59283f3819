#include "audio/ingame_music.hpp"

#include "platform/audio_source.hpp"
#include "platform/game_object.hpp"
#include "state/statics.hpp"

namespace velkaro {

VELKARO_COMPONENT(ingame_music);
VELKARO_STATIC(ingame_music, is_alarm);

void ingame_music::on_start() {
    if (auto* source = object().get_component<AudioSource>()) source->play();
}

void ingame_music::change_music() {
    if (flag_alarm) return;
    is_alarm = true;
    flag_alarm = true;
    // Volume, mute and looping stay as the settings and the scene left them.
    if (auto* source = object().get_component<AudioSource>()) {
        source->stop();
        source->clip = clip2;
        source->play();
    }
}

}  // namespace velkaro
