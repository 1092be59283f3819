// A sound emitter on an object: one main clip (played, stopped, looped) and
// any number of one-shot plays on top of it, which never stop what the
// source already plays. With a sound output each play is a voice of it;
// without one the source keeps the same play state against the game clock.
#pragma once
#include <memory>
#include <vector>

#include "platform/assets.hpp"
#include "platform/audio_backend.hpp"
#include "platform/component.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class AudioSource final : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    float volume = 1.f;
    float pitch = 1.f;
    bool mute = false;
    bool loop = false;
    bool play_on_awake = false;
    bool spatial = false;  // heard from where the object stands
    // Music: above 0 the main clip rises from silence over this many seconds
    // when it starts, and fades out over as many when it is changed, switched
    // off or its scene ends, under the clip that follows.
    float crossfade_seconds = 0.f;
    // The game's own mix on top of `volume` (which follows the player's
    // loudness setting): a car's engine layers, its skid by the slip.
    float level = 1.f;

    void play();
    void stop();
    void pause();
    void un_pause();
    void play_one_shot(const std::shared_ptr<AudioClip>& one_shot, float volume_scale = 1.f);
    // Plays `next` as the main clip; what played before fades out beneath it.
    void crossfade_to(const std::shared_ptr<AudioClip>& next);
    // The main clip or any one-shot is still sounding (a paused game counts as playing).
    bool is_playing() const;
    bool main_playing() const { return main_.active; }
    // Seconds into the main clip.
    float time() const { return main_.elapsed; }

    void on_enable() override;
    void on_update() override;
    void on_disable() override;
    void on_destroy() override;

    static void describe(Description<AudioSource>& d) {
        d.field("clip", &AudioSource::clip)
            .field("volume", &AudioSource::volume)
            .field("pitch", &AudioSource::pitch)
            .field("mute", &AudioSource::mute)
            .field("loop", &AudioSource::loop)
            .field("play_on_awake", &AudioSource::play_on_awake)
            .field("spatial", &AudioSource::spatial);
        d.operation("Play", &AudioSource::play).operation("Stop", &AudioSource::stop);
    }

private:
    struct Playback {
        std::shared_ptr<AudioClip> clip;
        float scale = 1.f;
        float elapsed = 0.f;
        float since_start = 0.f;  // like elapsed, but never wrapped by a loop
        bool active = false;
        bool paused = false;
        AudioBackend::Voice voice = 0;
    };
    void start(Playback& p, bool looping);
    void finish(Playback& p);
    void advance(Playback& p, float dt, bool looping);
    float gain(const Playback& p) const;
    // Hands the main voice to the output to fade (crossfade_seconds above 0).
    bool fade_main_out();
    void push_state(Playback& p, bool looping);

    Playback main_;
    std::vector<Playback> one_shots_;
};

}  // namespace velkaro
