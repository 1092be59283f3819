#include "audio/ingame_music.hpp"

#include "platform/audio_source.hpp"
#include "platform/game_object.hpp"
#include "state/statics.hpp"

namespace velkaro {

VELKARO_COMPONENT(ingame_music);
VELKARO_STATIC(ingame_music, is_alarm);

void ingame_music::on_create() {
    if (auto* source = object().get_component<AudioSource>()) source->crossfade_seconds = crossfade_seconds;
}

void ingame_music::on_start() {
    if (auto* source = object().get_component<AudioSource>(); source && !source->main_playing()) source->play();
}

void ingame_music::change_music() {
    if (flag_alarm) return;
    is_alarm = true;
    flag_alarm = true;
    // Volume, mute and looping stay as the settings and the scene left them.
    if (auto* source = object().get_component<AudioSource>()) source->crossfade_to(clip2);
}

void ingame_music::lose_music() {
    if (flag_alarm || !lose_clip) return;
    flag_alarm = true;
    if (auto* source = object().get_component<AudioSource>()) source->crossfade_to(lose_clip);
}

void ingame_music::play_environment(int number) {
    if (number <= 0 || number >= int(environment_clips.size()) || !environment_clips[size_t(number)]) return;
    auto* source = object().get_component<AudioSource>();
    if (!source || (source->clip && source->clip->name == environment_clips[size_t(number)]->name)) return;
    // Before the scene's first frame the track has not begun: it simply starts as this one.
    if (source->main_playing()) source->crossfade_to(environment_clips[size_t(number)]);
    else source->clip = environment_clips[size_t(number)];
}

}  // namespace velkaro
