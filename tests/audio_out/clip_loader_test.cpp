/*
 * Checks that load_audio_clip turns sound files into clips and reports the ones it cannot read.
 * Each test writes its own file into the temporary folder, loads it and compares the clip with the
 * tone formula that filled the file, or expects null and one log line. Pending log lines are taken
 * just before a load wherever the log is checked, so what is read afterwards belongs to that load.
 */
#include <cmath>
#include <fstream>
#include <numbers>

#include <gtest/gtest.h>
#include <sndfile.h>

#include "platform/audio_backend.hpp"
#include "platform/log.hpp"
#include "sound_test_support.hpp"

namespace velkaro {
namespace {

// Channel c carries a tone (c + 1) tenths loud, so the interleaving is checked.
float tone(int frame, int channel, int rate) {
    // The six-channel file peaks at 0.6, below full scale, so integer formats store the tone
    // without clipping.
    return 0.1f * float(channel + 1) * std::sin(2.f * std::numbers::pi_v<float> * 440.f * float(frame) / float(rate));
}

// Writes interleaved frames of the tone and returns the path. The check inside is EXPECT_NE
// because GoogleTest's ASSERT macros cannot be used in a function that returns a value.
std::filesystem::path write_tone_file(const std::string& file_name, int format, int channels, int rate, int frames) {
    auto path = test::temp_folder() / file_name;
    SF_INFO info{};
    info.channels = channels;
    info.samplerate = rate;
    info.format = format;
    // When writing, libsndfile takes channels, rate and format from info, so they must be filled
    // in before this call.
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    EXPECT_NE(file, nullptr) << sf_strerror(nullptr);
    std::vector<float> samples(size_t(frames) * size_t(channels));
    for (int f = 0; f < frames; ++f) {
        for (int c = 0; c < channels; ++c) samples[size_t(f * channels + c)] = tone(f, c, rate);
    }
    // The count is in frames, not samples; with 0 frames the file holds a header and no sound.
    sf_writef_float(file, samples.data(), frames);
    // Closing completes the file, so it has to happen before a test loads or shortens it.
    sf_close(file);
    return path;
}

struct ClipFileCase {
    std::string file_name;
    int format;
    int channels;
    int rate;
    int frames;
};

class ReadableClip : public testing::TestWithParam<ClipFileCase> {};

TEST_P(ReadableClip, KeepsLengthChannelsRateAndSamples) {
    const ClipFileCase& c = GetParam();
    auto path = write_tone_file(c.file_name, c.format, c.channels, c.rate, c.frames);
    take_log_lines();

    auto clip = load_audio_clip(path);

    ASSERT_NE(clip, nullptr);
    EXPECT_TRUE(take_log_lines().empty());
    EXPECT_EQ(clip->name, path.stem().string());
    EXPECT_EQ(clip->channels, c.channels);
    EXPECT_EQ(clip->sample_rate, c.rate);
    // Fatal, because the loop below indexes the samples. For silence.wav the expected size is 0: a
    // file without frames still gives a clip, not null.
    ASSERT_EQ(clip->samples.size(), size_t(c.frames) * size_t(c.channels));
    EXPECT_FLOAT_EQ(clip->length_seconds(), float(c.frames) / float(c.rate));
    // Every 97th frame is enough to catch a shift or swapped channels; 1e-3 leaves room for 16-bit
    // rounding, whose step is about 3e-5.
    for (int f = 0; f < c.frames; f += 97) {
        for (int ch = 0; ch < c.channels; ++ch) {
            ASSERT_NEAR(clip->sample(size_t(f * c.channels + ch)), tone(f, ch, c.rate), 1e-3f)
                << "frame " << f << " channel " << ch;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, ReadableClip,
    testing::Values(ClipFileCase{"horn.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 44100, 22050},
                    ClipFileCase{"engine_loop.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 2, 22050, 5512},
                    ClipFileCase{"crowd.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_24, 6, 48000, 4800},
                    ClipFileCase{"menu_theme.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 2, 48000, 9600},
                    ClipFileCase{"silence.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 44100, 0}),
    [](const auto& instance) { return instance.param.file_name.substr(0, instance.param.file_name.find('.')); });

TEST(CutShortClip, KeepsTheFramesThatAreThere) {
    auto path = write_tone_file("cut_short.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 44100, 1000);
    // Mono 16-bit frames take 2 bytes, so 200 bytes are 100 frames and 900 remain, while the
    // header still announces 1000.
    std::filesystem::resize_file(path, std::filesystem::file_size(path) - 200);  // 100 frames

    auto clip = load_audio_clip(path);

    ASSERT_NE(clip, nullptr);
    ASSERT_EQ(clip->samples.size(), 900u);
    EXPECT_NEAR(clip->sample(899), tone(899, 0, 44100), 1e-3f);
}

struct BrokenFileCase {
    std::string file_name;
    std::string contents;  // the file is not written when this is empty
};

class UnreadableClip : public testing::TestWithParam<BrokenFileCase> {};

TEST_P(UnreadableClip, GivesNullAndOneLineNamingTheFile) {
    const BrokenFileCase& c = GetParam();
    auto path = test::temp_folder() / c.file_name;
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the load.
    if (!c.contents.empty()) std::ofstream(path, std::ios::binary) << c.contents;
    take_log_lines();

    EXPECT_EQ(load_audio_clip(path), nullptr);

    auto lines = take_log_lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(path.string()), std::string::npos) << lines[0];
}

// The explicit length 16 is needed because the text contains zero bytes, which would otherwise end
// it early. That file stops right after the "fmt " tag.
INSTANTIATE_TEST_SUITE_P(
    Files, UnreadableClip,
    testing::Values(BrokenFileCase{"missing.wav", ""},
                    BrokenFileCase{"notes.wav", "these are not samples, just a note to self"},
                    BrokenFileCase{"cut_header.wav", std::string("RIFF\x24\x00\x00\x00WAVEfmt ", 16)}),
    [](const auto& instance) { return instance.param.file_name.substr(0, instance.param.file_name.find('.')); });

}  // namespace
}  // namespace velkaro
