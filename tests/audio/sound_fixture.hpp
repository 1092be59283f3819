// What the sound tests share: the real OpenAL loopback output, a log of every
// clip it was asked to play (and how loud, and when), a clock that mixes it
// along with the frames, and a fresh run on the game's own clips.
#pragma once
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <unordered_map>
#include <vector>

#include <gtest/gtest.h>

#include "platform/audio/openal_output.hpp"
#include "platform/engine.hpp"
#include "support/fresh_run.hpp"

namespace velkaro::test {

constexpr int mix_rate = 44100;

// The loopback output at the mixing rate; throws when OpenAL cannot give one.
std::unique_ptr<OpenAlOutput> open_mixer();

// The output the engine plays through: everything goes on to OpenAL, and each
// play is written down, so a test can tell which cue was heard and how loud.
class PlayLog final : public AudioBackend {
public:
    struct Play {
        std::string clip;
        float gain = 0.f;   // the voice's gain as it started
        double time = 0.0;  // game time of the start
    };

    explicit PlayLog(OpenAlOutput& output) : out_(output) {}

    // Plays since the last take, oldest first.
    std::vector<Play> take();
    std::vector<std::string> take_clips();

    Voice create_voice() override { return out_.create_voice(); }
    void destroy_voice(Voice v) override;
    void play(Voice v, const std::shared_ptr<const AudioClipData>& clip) override;
    void stop(Voice v) override { out_.stop(v); }
    bool is_playing(Voice v) const override { return out_.is_playing(v); }
    void set_gain(Voice v, float gain) override;
    void set_pitch(Voice v, float pitch) override { out_.set_pitch(v, pitch); }
    void set_loop(Voice v, bool loop) override { out_.set_loop(v, loop); }
    void set_position(Voice v, const glm::vec3& position) override { out_.set_position(v, position); }
    void set_listener(const glm::vec3& position, const glm::vec3& forward, const glm::vec3& up) override {
        out_.set_listener(position, forward, up);
    }
    void set_paused(bool paused) override { out_.set_paused(paused); }
    void fade_out(Voice v, float seconds) override { out_.fade_out(v, seconds); }
    void advance(float real_seconds) override { out_.advance(real_seconds); }

private:
    OpenAlOutput& out_;
    std::unordered_map<Voice, float> gains_;
    std::vector<Play> plays_;
};

inline void PrintTo(const PlayLog::Play& p, std::ostream* os) {
    *os << p.clip << " at gain " << p.gain << ", time " << p.time;
}

// Mixes the loopback output at the end of every frame for the frame's real
// length, held while the game is paused, as the game's own sound system does;
// while `listening`, what it mixed is kept in `heard` (stereo frames).
class LoopbackClock final : public EngineSystem {
public:
    LoopbackClock(Engine& engine, OpenAlOutput& output);
    ~LoopbackClock() override;
    void frame_end(float real_dt) override;

    bool listening = false;
    std::vector<float> heard;

private:
    Engine& engine_;
    OpenAlOutput& output_;
    std::vector<float> frame_;
};

// Root-mean-square level of the left channel of stereo frames.
float rms_of(const std::vector<float>& stereo);

std::filesystem::path game_data();
std::filesystem::path fixture_scenes();

// A fresh run on the game's clips: in-memory store holding the first-run
// loudness of 1 for music and sound, statics reset, seeded random source,
// the fixture scenes listed, sound through a PlayLog.
class SoundTest : public FreshRun {
protected:
    SoundTest();

    void load(const std::string& scene);
    // Frames of 1/60 s until `seconds` of real time have passed.
    void run_seconds(float seconds);
    void run_frames(int frames);
    GameObject& object(const std::string& path);
    template <class T>
    T& component(const std::string& path) {
        T* c = object(path).get_component<T>();
        if (!c) throw std::runtime_error(path + " has no such component");
        return *c;
    }
    double now() { return engine.time().time; }

    std::unique_ptr<OpenAlOutput> mixer = open_mixer();
    PlayLog played{*mixer};
    Engine engine{game_data()};
    LoopbackClock clock{engine, *mixer};
};

}  // namespace velkaro::test
