// Clips and level measurements shared by the sound output tests.
#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/openal_output.hpp"

namespace velkaro::test {

constexpr int test_rate = 44100;

// A sine tone; channel c of a multi-channel clip is (c + 1) times louder, so a
// swapped or dropped channel shows.
std::shared_ptr<AudioClipData> sine_clip(float seconds, float frequency = 440.f, int channels = 1,
                                         int sample_rate = test_rate, float amplitude = 0.25f);

// A loopback output at the test rate, its opening lines taken off the log.
std::unique_ptr<OpenAlOutput> loopback();

// Interleaved stereo frames rendered from a loopback output.
std::vector<float> render(OpenAlOutput& output, int frames);

struct Level {
    float rms = 0.f;
    float peak = 0.f;
};
// Level of one channel (0 left, 1 right) of interleaved stereo.
Level channel_level(const std::vector<float>& stereo, int channel);
// Level of a voice once it has settled: the first frames are skipped, since
// OpenAL smooths a source's gain as it starts.
Level settled_level(OpenAlOutput& output, int channel = 0);

// A folder of its own for this test run.
std::filesystem::path temp_folder();

// What OpenAL Soft has logged (warnings included) since the last call.
std::string take_openal_log();

}  // namespace velkaro::test
