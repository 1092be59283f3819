/*
 * Runs the engine's audio without a sound card. The engine plays through PlayLog, which notes each
 * clip with its gain and game time and hands the call on to OpenAL, while LoopbackClock renders
 * the mix at the end of each frame. SoundTest joins these to stored settings and a fixed random
 * seed, and ticks in steps of 1/60 s.
 */
#include "sound_fixture.hpp"

#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "platform/log.hpp"
#include "platform/scene_manager.hpp"
#include "platform/store/prefs.hpp"
#include "state/pref_keys.hpp"

namespace velkaro::test {
namespace {

// Set before OpenAL first reads its settings: no backend, so no sound card
// is ever opened, and its chatter stays out of the test output.
[[maybe_unused]] const bool openal_settings = [] {
    // The last argument, 1, replaces a value already set in the environment.
    setenv("ALSOFT_DRIVERS", "none", 1);
    setenv("ALSOFT_LOGLEVEL", "0", 1);
    return true;
}();

}  // namespace

std::unique_ptr<OpenAlOutput> open_mixer() {
    auto output = OpenAlOutput::open_loopback(mix_rate);
    if (!output) throw std::runtime_error("OpenAL gives no loopback device");
    return output;
}

// Hands over the list and leaves an empty one, so each play is reported once.
std::vector<PlayLog::Play> PlayLog::take() { return std::exchange(plays_, {}); }

std::vector<std::string> PlayLog::take_clips() {
    std::vector<std::string> clips;
    // This empties the log too; the gains and times of these plays are lost.
    for (auto& p : take()) clips.push_back(p.clip);
    return clips;
}

void PlayLog::destroy_voice(Voice v) {
    // Forgotten so that a voice handed out again under the same number does not start with the old
    // gain.
    gains_.erase(v);
    out_.destroy_voice(v);
}

void PlayLog::play(Voice v, const std::shared_ptr<const AudioClipData>& clip) {
    // A voice whose gain was never set is logged at 0. A null clip is not logged but still passed
    // on.
    if (clip) plays_.push_back({clip->name, gains_[v], Engine::current().time().time});
    out_.play(v, clip);
}

void PlayLog::set_gain(Voice v, float gain) {
    gains_[v] = gain;
    out_.set_gain(v, gain);
}

LoopbackClock::LoopbackClock(Engine& engine, OpenAlOutput& output) : engine_(engine), output_(output) {
    engine_.add_system(this);
}

LoopbackClock::~LoopbackClock() { engine_.remove_system(this); }

void LoopbackClock::frame_end(float real_dt) {
    // Set before rendering, so a frame at time scale 0 is already mixed as paused.
    output_.set_paused(engine_.time().time_scale == 0.f);
    // At 1/60 s this gives 735 frames, hence 1,470 interleaved floats.
    const int frames = int(std::lround(real_dt * float(mix_rate)));
    frame_.assign(2 * size_t(frames), 0.f);
    output_.render(frame_.data(), frames);
    if (listening) heard.insert(heard.end(), frame_.begin(), frame_.end());
}

float rms_of(const std::vector<float>& stereo) {
    double sum = 0.0;
    const size_t frames = stereo.size() / 2;
    for (size_t i = 0; i < frames; ++i) sum += double(stereo[2 * i]) * stereo[2 * i];
    return frames == 0 ? 0.f : float(std::sqrt(sum / double(frames)));
}

std::filesystem::path game_data() { return std::filesystem::path(VELKARO_SOURCE_DIR) / "data"; }

std::filesystem::path fixture_scenes() {
    return std::filesystem::path(VELKARO_SOURCE_DIR) / "tests" / "audio" / "fixtures" / "scenes";
}

SoundTest::SoundTest() {
    // Both settings must be stored before a test loads its scene.
    prefs().set_float(pref_keys::music_value, 1.f);
    prefs().set_float(pref_keys::sound_value, 1.f);
    engine.random().seed(7);
    engine.set_audio(&played);
    engine.scenes().scan(fixture_scenes());
}

void SoundTest::load(const std::string& scene) {
    if (engine.scenes().load(scene)) return;
    std::string why;
    for (auto& line : take_log_lines()) why += "\n" + line;
    throw std::runtime_error("scene " + scene + " refused:" + why);
}

// Rounds to whole frames: 0.3 s becomes 18, and anything under half a frame becomes none.
void SoundTest::run_seconds(float seconds) { run_frames(int(std::lround(seconds * 60.f))); }

void SoundTest::run_frames(int frames) {
    for (int i = 0; i < frames; ++i) engine.tick(1.f / 60.f);
}

GameObject& SoundTest::object(const std::string& path) {
    // Must also find switched-off objects, since tests switch them back on by path.
    GameObject* o = engine.find_any(path);
    if (!o) throw std::runtime_error("no object " + path);
    return *o;
}

}  // namespace velkaro::test
