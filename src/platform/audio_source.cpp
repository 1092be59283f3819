/*
 * Keeps the play state of one main clip and a list of one-shots, and mirrors it onto output voices
 * when there is an output. A new play goes through start; on_update then moves the playbacks on
 * once a frame, pushes gain, pitch and position, and clears away finished one-shots. Elapsed time
 * is counted in either case, but a playback with a voice takes its end from the output, and one
 * without takes it from the count.
 */
#include "platform/audio_source.hpp"

#include <algorithm>

#include "platform/captions.hpp"
#include "platform/engine.hpp"

namespace velkaro {

void AudioSource::start(Playback& p, bool looping) {
    p.elapsed = 0.f;
    p.since_start = 0.f;
    p.active = p.clip && p.clip->data && p.clip->length() > 0.f;
    p.paused = false;
    if (p.active) voice_clip_started(p.clip->name, p.clip->length(), engine().time().real_time);
    AudioBackend* out = engine().audio();
    if (!out || !p.active) return;
    // A main playback that was stopped keeps its voice and uses it again. If none can be had, the
    // playback stays active and runs on the clock alone.
    if (!p.voice) p.voice = out->create_voice();
    if (!p.voice) return;
    push_state(p, looping);
    out->play(p.voice, p.clip->data);
}

void AudioSource::push_state(Playback& p, bool looping) {
    AudioBackend* out = engine().audio();
    if (!out || !p.voice) return;
    out->set_gain(p.voice, gain(p));
    out->set_pitch(p.voice, pitch);
    out->set_loop(p.voice, looping);
    if (spatial) out->set_position(p.voice, object().position());
}

float AudioSource::gain(const Playback& p) const {
    if (mute) return 0.f;
    float fade_in = 1.f;
    // Told apart by address, so main_ itself must be passed, not a copy. One second into a 4
    // second crossfade gives 0.25; with volume 0.8, level 0.5 and scale 1 the main clip is at 0.1.
    if (&p == &main_ && crossfade_seconds > 0.f) fade_in = std::min(1.f, p.since_start / crossfade_seconds);
    return volume * level * p.scale * fade_in;
}

bool AudioSource::fade_main_out() {
    AudioBackend* out = engine().audio();
    if (!(crossfade_seconds > 0.f) || !out || !main_.voice || !main_.active) return false;
    out->fade_out(main_.voice, crossfade_seconds);
    // The voice is the output's now; forgetting it keeps a later stop or finish off it and makes
    // the next start create another.
    main_ = Playback{};
    return true;
}

void AudioSource::crossfade_to(const std::shared_ptr<AudioClip>& next) {
    if (!fade_main_out()) stop();
    clip = next;
    play();
}

void AudioSource::finish(Playback& p) {
    if (AudioBackend* out = engine().audio(); out && p.voice) {
        out->stop(p.voice);
        out->destroy_voice(p.voice);
    }
    p = Playback{};
}

void AudioSource::advance(Playback& p, float dt, bool looping) {
    if (!p.active || p.paused) return;
    p.elapsed += dt * std::max(pitch, 0.f);
    p.since_start += dt;
    const float length = p.clip->length();
    if (looping) {
        if (length > 0.f)
            while (p.elapsed >= length) p.elapsed -= length;
    } else if (p.elapsed >= length) {
        p.active = false;
    }
    // The output is the judge of when a voice has ended.
    if (AudioBackend* out = engine().audio(); out && p.voice) {
        push_state(p, looping);
        p.active = out->is_playing(p.voice);
    }
}

void AudioSource::play() {
    main_.clip = clip;
    main_.scale = 1.f;
    start(main_, loop);
}

void AudioSource::stop() {
    const AudioBackend::Voice keep = main_.voice;
    if (AudioBackend* out = engine().audio(); out && keep) out->stop(keep);
    main_ = Playback{};
    main_.voice = keep;
}

void AudioSource::pause() {
    main_.paused = true;
    if (AudioBackend* out = engine().audio(); out && main_.voice) out->stop(main_.voice);
}

void AudioSource::un_pause() {
    if (!main_.paused) return;
    main_.paused = false;
    // An output restarts the clip; the state keeps the place it stood at.
    if (AudioBackend* out = engine().audio(); out && main_.voice && main_.active) {
        push_state(main_, loop);
        out->play(main_.voice, main_.clip->data);
    }
}

void AudioSource::play_one_shot(const std::shared_ptr<AudioClip>& one_shot, float volume_scale) {
    if (!one_shot) return;
    Playback p;
    p.clip = one_shot;
    p.scale = volume_scale;
    start(p, false);
    // start makes no voice for an inactive playback, so dropping it here leaves nothing behind.
    if (p.active) one_shots_.push_back(p);
}

bool AudioSource::is_playing() const {
    if (main_.active) return true;
    return std::any_of(one_shots_.begin(), one_shots_.end(), [](auto& p) { return p.active; });
}

void AudioSource::on_enable() {
    if (play_on_awake && clip) play();
}

void AudioSource::on_update() {
    const float dt = delta_time();
    advance(main_, dt, loop);
    for (auto& p : one_shots_) advance(p, dt, false);
    for (auto& p : one_shots_)
        if (!p.active) finish(p);
    // finish clears the clip, and that is what marks an entry for removal.
    std::erase_if(one_shots_, [](auto& p) { return !p.clip; });
}

void AudioSource::on_disable() {
    // stop keeps the voice for a later enable, whereas on_destroy gives it back through finish.
    if (!fade_main_out()) stop();
    for (auto& p : one_shots_) finish(p);
    one_shots_.clear();
}

void AudioSource::on_destroy() {
    if (!fade_main_out()) finish(main_);
    for (auto& p : one_shots_) finish(p);
    one_shots_.clear();
}

VELKARO_COMPONENT(AudioSource);

}  // namespace velkaro
