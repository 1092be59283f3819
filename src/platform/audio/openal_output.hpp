// The game's sound output on OpenAL Soft: every voice is an OpenAL source and
// every clip one buffer shared by the voices that play it. Without a sound card
// (headless runs, CI) it mixes into a loopback device instead, so engines,
// horns and voice lines start, loop, pause and end just as they would be heard.
//
// Positions are world units (metres); the listener's right is forward x up. A
// voice never given a position plays flat; a positioned one, stereo clips
// included, is heard full within 5 units and faint (a twentieth) from 100 units
// away, and its pitch moves with how fast it closes on the listener (Doppler),
// the speeds taken from how far each moved between frames.
#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "platform/audio/clip_buffers.hpp"
#include "platform/audio/mix_recorder.hpp"
#include "platform/audio_backend.hpp"

namespace velkaro {

class OpenAlOutput final : public AudioBackend {
public:
    // The default playback device, else (with one log line) a loopback device;
    // null with one log line when even that cannot be opened.
    static std::unique_ptr<OpenAlOutput> open_default();
    // A loopback device mixing stereo float at this rate; null with one log line
    // when OpenAL Soft cannot give one.
    static std::unique_ptr<OpenAlOutput> open_loopback(int sample_rate = 44100);

    ~OpenAlOutput() override;
    OpenAlOutput(const OpenAlOutput&) = delete;
    OpenAlOutput& operator=(const OpenAlOutput&) = delete;

    bool is_loopback() const { return render_samples_ != nullptr; }
    // Loopback only: mixes `frames` stereo frames into `out` (2 * frames floats)
    // and moves play state on by that much.
    void render(float* out, int frames);
    // Clips uploaded right now.
    std::size_t buffer_count() const { return buffers_.size(); }
    // Voices right now, those fading out included.
    std::size_t voice_count() const { return voices_.size(); }
    // Loopback only: writes the next `seconds` of the mix to a stereo WAV file
    // as it is rendered. False with the reason in `error` when it cannot.
    bool record(const std::filesystem::path& file, float seconds, std::string& error);
    bool recording() const { return recorder_.active(); }

    // 0 with one log line when OpenAL has no source left.
    Voice create_voice() override;
    void destroy_voice(Voice v) override;
    // A null clip only stops the voice. Playing while the game is paused is
    // heard at once (the pause menu's own clicks).
    void play(Voice v, const std::shared_ptr<const AudioClipData>& clip) override;
    void stop(Voice v) override;
    // Also true while the game's pause holds the voice.
    bool is_playing(Voice v) const override;
    void set_gain(Voice v, float gain) override;
    void set_pitch(Voice v, float pitch) override;
    void set_loop(Voice v, bool loop) override;
    void set_position(Voice v, const glm::vec3& position) override;
    void fade_out(Voice v, float seconds) override;
    void set_listener(const glm::vec3& position, const glm::vec3& forward, const glm::vec3& up) override;
    // Pausing holds every playing voice; resuming goes on with exactly those.
    void set_paused(bool paused) override;
    // Loopback: renders and discards that much sound. A real device keeps its
    // own time, so there it does nothing.
    void advance(float real_seconds) override;

private:
    // Where a voice or the listener stood at a moment of the output's clock,
    // and the speed worked out from the last move.
    struct Motion {
        glm::vec3 position{0.f};
        glm::vec3 velocity{0.f};
        double at = -1.0;  // never placed
    };
    struct VoiceState {
        ALuint source = 0;
        std::shared_ptr<const AudioClipData> clip;  // the one its buffer holds
        Motion motion;
    };
    struct Fade {
        Voice voice;
        float from_gain;
        float seconds;
        float left;
    };

    OpenAlOutput(ALCdevice* device, ALCcontext* context, LPALCRENDERSAMPLESSOFT render_samples, int sample_rate);
    void make_current() const;
    VoiceState* find(Voice v);
    const VoiceState* find(Voice v) const;
    void detach_clip(VoiceState& voice);
    // The speed from the last place to this one, kept for the next frame.
    glm::vec3 moved(Motion& motion, const glm::vec3& position) const;
    void step_fades(float seconds);
    void mix(float* out, int frames);

    ALCdevice* device_;
    ALCcontext* context_;
    LPALCRENDERSAMPLESSOFT render_samples_;  // null on a real device
    int sample_rate_;
    double frames_owed_ = 0.0;  // part of a frame carried to the next advance
    std::vector<float> discarded_;
    double clock_ = 0.0;  // seconds of sound mixed (a loopback device) or played (a sound card)
    Motion listener_;
    std::vector<Fade> fades_;
    MixRecorder recorder_;
    ClipBuffers buffers_;
    std::unordered_map<Voice, VoiceState> voices_;
    Voice next_voice_ = 1;
};

}  // namespace velkaro
