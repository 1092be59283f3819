// The committed sound as the game loads it: every clip of clips.json and every
// track of music.json read through the game's own clip loader.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <numeric>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/audio_backend.hpp"

namespace velkaro {
namespace {

// Built from the source folder, so the tests find the files from any working directory.
const std::filesystem::path audio_dir = std::filesystem::path(VELKARO_SOURCE_DIR) / "data" / "audio";

// Parsing without exceptions turns a missing or malformed file into a discarded value, which is
// not an array, so the callers' is_array check stops the test.
nlohmann::json read_list(const std::string& name) {
    std::ifstream in(audio_dir / name);
    EXPECT_TRUE(in) << name;
    return nlohmann::json::parse(in, nullptr, false);
}

// Ten times the logarithm of the mean square equals twenty times that of the RMS. A full-scale
// sine gives about -3 dBFS. The tiny term keeps silence, or an empty clip, at -200 instead of
// minus infinity.
float rms_dbfs(const AudioClipData& clip) {
    double sum = 0.0;
    for (size_t i = 0; i < clip.samples.size(); ++i) sum += double(clip.sample(i)) * clip.sample(i);
    return float(10.0 * std::log10(sum / double(std::max<size_t>(clip.samples.size(), 1)) + 1e-20));
}

TEST(SoundCatalogue, EveryClipIsFullRateEffectsMonoAndTheInterfaceStereo) {
    const nlohmann::json clips = read_list("clips.json");
    ASSERT_TRUE(clips.is_array());
    ASSERT_GE(clips.size(), 60u);
    for (const auto& entry : clips) {
        const std::string name = entry["name"];
        SCOPED_TRACE(name);
        const auto clip = load_audio_clip(audio_dir / entry["file"].get<std::string>());
        ASSERT_NE(clip, nullptr);
        EXPECT_GE(clip->sample_rate, 44100);
        // Effects, car sounds and voices are placed in the world; the interface is not.
        EXPECT_EQ(clip->channels, entry["group"] == "interface" ? 2 : 1);
        EXPECT_NEAR(clip->length_seconds(), entry["length"].get<float>(), 0.01f);
        // -40 dBFS is an RMS of 0.01: a clip that decodes to near silence fails here.
        EXPECT_GT(rms_dbfs(*clip), -40.f);
    }
}

TEST(SoundCatalogue, MusicIsLongStereoAndEvenlyLoud) {
    const nlohmann::json tracks = read_list("music.json");
    ASSERT_TRUE(tracks.is_array());
    std::vector<float> loudness;
    int long_tracks = 0;
    for (const auto& entry : tracks) {
        const std::string name = entry["name"];
        SCOPED_TRACE(name);
        const auto clip = load_audio_clip(audio_dir / entry["file"].get<std::string>());
        ASSERT_NE(clip, nullptr);
        EXPECT_TRUE(clip->sample_rate == 44100 || clip->sample_rate == 48000);
        EXPECT_EQ(clip->channels, 2);
        EXPECT_NEAR(clip->length_seconds(), entry["length"].get<float>(), 0.05f);
        // The loop flag decides which length is right: a looping track must last 90 s or more, the
        // others stay under 20 s.
        if (entry["loop"].get<bool>()) {
            EXPECT_GE(clip->length_seconds(), 90.f);
            ++long_tracks;
        } else {
            EXPECT_LT(clip->length_seconds(), 20.f);  // a sting, not a track
        }
        float peak = 0.f;
        for (size_t i = 0; i < clip->samples.size(); ++i) peak = std::max(peak, std::abs(clip->sample(i)));
        // A sample at full scale would hint at clipping, so the peak has to stay strictly below
        // it.
        EXPECT_LT(peak, 1.f);
        loudness.push_back(rms_dbfs(*clip));
    }
    // The menu, four circuits and the cities, each of its own.
    EXPECT_GE(long_tracks, 6);
    // On an empty list minmax_element returns the end, which must not be dereferenced below.
    ASSERT_FALSE(loudness.empty());
    const auto [quietest, loudest] = std::minmax_element(loudness.begin(), loudness.end());
    // 2 dB is a ratio of about 1.26 in RMS. The short stings are in the list too, so they have to
    // match the long tracks.
    EXPECT_LT(*loudest - *quietest, 2.f) << "loudest " << *loudest << " dBFS, quietest " << *quietest;
}

// The names are written out here instead of read from music.json, so renaming a track in both the
// list and the folder still fails. The files are looked for, not decoded.
TEST(SoundCatalogue, EveryTrackTheScenesNameIsThere) {
    for (const char* name : {"music_menu", "music_riverside", "music_canyon", "music_sunset_city", "music_snowfield",
                             "music_city", "music_win", "music_lose"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(std::filesystem::is_regular_file(audio_dir / (std::string(name) + ".ogg")));
    }
}

}  // namespace
}  // namespace velkaro
