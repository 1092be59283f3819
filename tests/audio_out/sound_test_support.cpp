/*
 * Supplies the sound tests with generated tones, a loopback output, level measurements, a
 * temporary folder and the new part of OpenAL's log. The environment is set while the program's
 * statics are initialised, before any test can open an output. The log lies in the temporary
 * folder, which is created on first use and removed at exit. A usual measurement goes from
 * sine_clip through a voice on the output to render and channel_level.
 */
#include "sound_test_support.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <numbers>
#include <sstream>

#include <unistd.h>

#include "platform/log.hpp"

namespace velkaro::test {
namespace {

std::filesystem::path openal_log_file() { return temp_folder() / "openal.log"; }

// Set before OpenAL first reads its settings: no backend, so no sound card is
// ever opened, and its warnings go to a file the shutdown test reads.
[[maybe_unused]] const bool openal_settings = [] {
    // The last argument of 1 overrides values already in the environment, so a developer's own
    // settings do not leak in.
    setenv("ALSOFT_DRIVERS", "none", 1);
    setenv("ALSOFT_LOGLEVEL", "2", 1);
    setenv("ALSOFT_LOGFILE", openal_log_file().c_str(), 1);
    return true;
}();

// How many characters of the log earlier calls have already handed out.
std::size_t openal_log_read = 0;

}  // namespace

std::shared_ptr<AudioClipData> sine_clip(float seconds, float frequency, int channels, int sample_rate,
                                         float amplitude) {
    auto clip = std::make_shared<AudioClipData>();
    clip->name = "sine" + std::to_string(int(frequency));
    clip->channels = channels;
    clip->sample_rate = sample_rate;
    const auto frames = size_t(std::lround(seconds * float(sample_rate)));
    clip->samples.resize(frames * size_t(channels));
    for (size_t frame = 0; frame < frames; ++frame) {
        float wave = std::sin(2.f * std::numbers::pi_v<float> * frequency * float(frame) / float(sample_rate));
        for (int c = 0; c < channels; ++c) {
            // At the default amplitude of 0.25 two channels peak at 0.25 and 0.5. A fifth channel
            // would reach 1.25, beyond full scale.
            clip->samples[frame * size_t(channels) + size_t(c)] =
                AudioClipData::from_float(amplitude * float(c + 1) * wave);
        }
    }
    return clip;
}

std::vector<float> render(OpenAlOutput& output, int frames) {
    // Filled with ones, so frames that render leaves unwritten show up as loud and not as silence.
    std::vector<float> out(2 * size_t(frames), 1.f);
    output.render(out.data(), frames);
    return out;
}

Level channel_level(const std::vector<float>& stereo, int channel) {
    Level level;
    double sum = 0.0;
    size_t frames = stereo.size() / 2;
    for (size_t frame = 0; frame < frames; ++frame) {
        float sample = stereo[2 * frame + size_t(channel)];
        sum += double(sample) * sample;
        level.peak = std::max(level.peak, std::fabs(sample));
    }
    level.rms = frames == 0 ? 0.f : float(std::sqrt(sum / double(frames)));
    return level;
}

// Each call moves the output on by 1024 + 4410 frames. The measured 0.1 s holds 44 whole cycles of
// 440 Hz, so the RMS does not depend on where in a cycle it begins.
Level settled_level(OpenAlOutput& output, int channel) {
    render(output, 1024);
    return channel_level(render(output, test_rate / 10), channel);
}

namespace {

// Removed when the test program ends.
struct TempFolder {
    std::filesystem::path path;
    // The process id keeps test programs running side by side out of each other's folders.
    TempFolder() : path(std::filesystem::temp_directory_path() / ("velkaro-audio-out-" + std::to_string(getpid()))) {
        std::filesystem::create_directories(path);
    }
    ~TempFolder() {
        std::error_code ignored;
        // The overload with an error code does not throw on a failed removal, which inside a
        // destructor would end the program.
        std::filesystem::remove_all(path, ignored);
    }
};

}  // namespace

std::unique_ptr<OpenAlOutput> loopback() {
    auto output = OpenAlOutput::open_loopback(test_rate);
    EXPECT_NE(output, nullptr);
    take_log_lines();
    return output;
}

std::filesystem::path temp_folder() {
    // A local static is built on the first call, so this also works for the settings above, which
    // ask for the log's path during static initialisation.
    static const TempFolder folder;
    return folder.path;
}

std::string take_openal_log() {
    std::fflush(nullptr);  // OpenAL writes its log through a buffered stream
    std::ifstream file(openal_log_file());
    std::stringstream all;
    all << file.rdbuf();
    std::string text = all.str();
    // substr throws when its start lies past the end; the clamp yields an empty string if the log
    // has become shorter.
    std::string fresh = text.substr(std::min(openal_log_read, text.size()));
    openal_log_read = text.size();
    return fresh;
}

}  // namespace velkaro::test
