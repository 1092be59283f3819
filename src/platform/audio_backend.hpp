// What the engine's audio sources need from a sound output: voices that play
// one clip each with gain, pitch, loop and an optional 3D position. The OpenAL
// output lives in platform/audio/; a run without it keeps the play state
// itself (see audio_source.hpp).
#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

namespace velkaro {

// Decoded samples of one clip, shared by every voice that plays it. They are
// kept in 16 bits, half what floats take: a music track runs for minutes.
struct AudioClipData {
    std::string name;  // file stem, e.g. "three"
    int channels = 1;
    int sample_rate = 44100;
    std::vector<std::int16_t> samples;  // interleaved, full scale at ±32767

    // A sample of -1..1 in 16 bits (clamped), and back.
    static std::int16_t from_float(float value);
    float sample(std::size_t i) const { return float(samples[i]) / 32767.f; }
    float length_seconds() const {
        return samples.empty() ? 0.f : float(samples.size() / size_t(channels)) / float(sample_rate);
    }
};

class AudioBackend {
public:
    using Voice = std::uint32_t;  // 0 is never a voice
    virtual ~AudioBackend() = default;

    virtual Voice create_voice() = 0;
    virtual void destroy_voice(Voice v) = 0;
    // Starts the clip from its beginning.
    virtual void play(Voice v, const std::shared_ptr<const AudioClipData>& clip) = 0;
    virtual void stop(Voice v) = 0;
    virtual bool is_playing(Voice v) const = 0;
    virtual void set_gain(Voice v, float gain) = 0;
    virtual void set_pitch(Voice v, float pitch) = 0;
    virtual void set_loop(Voice v, bool loop) = 0;
    // A positioned voice is heard from the listener; others play flat.
    virtual void set_position(Voice v, const glm::vec3& position) = 0;
    virtual void set_listener(const glm::vec3& position, const glm::vec3& forward, const glm::vec3& up) = 0;
    // Lowers the voice to silence over `seconds`, then destroys it: the voice is
    // the output's from then on (music handing over to the next track). An
    // output that cannot fade stops it at once.
    virtual void fade_out(Voice v, float /*seconds*/) {
        stop(v);
        destroy_voice(v);
    }
    // A paused game pauses every voice; resuming goes on where they stood.
    virtual void set_paused(bool paused) = 0;
    // Called once a frame with the real length of the frame; a loopback
    // output renders that much sound here so play state moves with time.
    virtual void advance(float real_seconds) = 0;
};

}  // namespace velkaro

namespace velkaro {

// Reads a WAV (or any file libsndfile knows); null and one log line when it
// cannot be read.
std::shared_ptr<const AudioClipData> load_audio_clip(const std::filesystem::path& file);

}  // namespace velkaro
