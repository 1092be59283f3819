/*
 * Plays looping tones through a loopback output and measures what comes out: the mix recorded to a
 * WAV file, a voice handed over to fade, and the note of moving sources. Each test opens an output
 * of its own and starts its tone with looping_voice. Time moves on just by the calls to advance
 * and render, so the results do not hang on a real clock. Levels are compared as ratios or against
 * wide bounds, and notes by picking the nearest of a few candidates.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "platform/audio/openal_output.hpp"
#include "platform/log.hpp"
#include "sound_test_support.hpp"

namespace velkaro {
namespace {

using test::loopback;
using test::sine_clip;
using test::test_rate;

// The clip is one second long and loops, so the tone outlasts any test. 440 and 1000 Hz both fit
// whole cycles into that second, so the end joins the start without a click; a frequency with a
// fraction would not.
AudioBackend::Voice looping_voice(OpenAlOutput& output, float frequency = 440.f) {
    AudioBackend::Voice voice = output.create_voice();
    output.set_loop(voice, true);
    output.play(voice, sine_clip(1.f, frequency));
    return voice;
}

// The range counts interleaved samples, not frames. Samples past the end add nothing but still
// count in the divisor, so a range that overshoots reads too quiet. An empty range gives 0.
float rms(const AudioClipData& clip, size_t from, size_t to) {
    double sum = 0.0;
    for (size_t i = from; i < to && i < clip.samples.size(); ++i) sum += double(clip.sample(i)) * clip.sample(i);
    return float(std::sqrt(sum / double(std::max<size_t>(to - from, 1))));
}

TEST(MixRecording, WritesTheMixHeardForTheAskedLengthThenStops) {
    auto output = loopback();
    looping_voice(*output);
    const auto file = test::temp_folder() / "mix.wav";
    std::string error;
    ASSERT_TRUE(output->record(file, 0.5f, error)) << error;
    EXPECT_TRUE(output->recording());
    // Twice the length asked for, so the recording has to end by itself.
    for (int frame = 0; frame < 60; ++frame) output->advance(1.f / 60.f);  // a second of play
    EXPECT_FALSE(output->recording());

    const auto recorded = load_audio_clip(file);
    ASSERT_NE(recorded, nullptr);
    EXPECT_EQ(recorded->channels, 2);
    EXPECT_EQ(recorded->sample_rate, test_rate);
    // The length may be off by one frame at most.
    EXPECT_NEAR(recorded->length_seconds(), 0.5f, 1.f / test_rate);
    // The tone is in the file at the level the output mixes it.
    auto heard = loopback();
    looping_voice(*heard);
    const float mixed = test::settled_level(*heard).rms;
    // Sample 4410 of interleaved stereo is frame 2205, 0.05 s in, past the smoothed start of the
    // tone. Both channels of the file are measured together against the left one alone, which
    // relies on the mono tone being mixed equally into both.
    EXPECT_NEAR(rms(*recorded, 4410, recorded->samples.size()), mixed, 0.1f * mixed);
}

TEST(MixRecording, RefusesWhatItCannotWriteAndGoesOnPlaying) {
    auto output = loopback();
    looping_voice(*output);
    struct Case {
        std::filesystem::path file;
        float seconds;
        const char* says;
    };
    // NaN has a case of its own because every ordering comparison with it is false: a test for
    // seconds <= 0 would let it through.
    const Case cases[] = {{test::temp_folder() / "no_such_folder" / "mix.wav", 1.f, "cannot write"},
                          {test::temp_folder() / "zero.wav", 0.f, "more than 0"},
                          {test::temp_folder() / "nan.wav", NAN, "more than 0"}};
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(output->record(c.file, c.seconds, error)) << c.file;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
        EXPECT_FALSE(output->recording());
    }
    // The same output took all the refusals, and its voice must still be heard.
    EXPECT_GT(test::settled_level(*output).rms, 0.1f);
}

TEST(VoiceFade, AHandedOverVoiceFallsSilentThenIsGone) {
    auto output = loopback();
    const AudioBackend::Voice voice = looping_voice(*output);
    output->advance(0.1f);
    const size_t voices = output->voice_count();
    output->fade_out(voice, 0.5f);
    // 2205 frames are 0.05 s, short beside the fade of 0.5 s.
    const float start = test::channel_level(test::render(*output, 2205), 0).rms;
    output->advance(0.3f);
    const float middle = test::channel_level(test::render(*output, 2205), 0).rms;
    // A straight fade would stand at about 0.4 of the start after 0.3 s of 0.5 s; the wide bounds
    // leave the shape of the curve open.
    EXPECT_LT(middle, 0.7f * start);
    EXPECT_GT(middle, 0.05f * start);
    EXPECT_EQ(output->voice_count(), voices);
    // 0.6 s have now been advanced since the fade began, more than its 0.5 s, so the voice must be
    // gone from the count.
    output->advance(0.3f);
    EXPECT_EQ(output->voice_count(), voices - 1);
    EXPECT_LT(test::channel_level(test::render(*output, 2205), 0).rms, 1e-4f);
    // The voice is the output's now: the game's later calls on it change nothing.
    output->set_gain(voice, 1.f);
    EXPECT_FALSE(output->is_playing(voice));
}

// The strongest of a few candidate notes, by correlation with each.
float loudest_of(const std::vector<float>& stereo, const std::vector<float>& notes) {
    // Starting below zero means that silence, with a power of 0, still picks the first note.
    float best_note = 0.f, best = -1.f;
    for (float note : notes) {
        double re = 0.0, im = 0.0;
        for (size_t i = 0; i < stereo.size() / 2; ++i) {
            const double phase = 2.0 * 3.14159265358979 * note * double(i) / test_rate;
            // Correlating with both cosine and sine makes the power independent of the tone's
            // phase. The even indexes are the left channel.
            re += stereo[2 * i] * std::cos(phase);
            im += stereo[2 * i] * std::sin(phase);
        }
        const float power = float(re * re + im * im);
        if (power > best) {
            best = power;
            best_note = note;
        }
    }
    return best_note;
}

TEST(Doppler, ACarComingOnIsHeardHigherAndGoingAwayLower) {
    // 1000 Hz from a source at 34.3 m/s, a tenth of the speed of sound:
    // about 1111 Hz coming on, 909 Hz going away.
    const std::vector<float> notes = {909.f, 1000.f, 1111.f};
    for (const auto& [direction, heard] : {std::pair{1.f, 1111.f}, std::pair{-1.f, 909.f}}) {
        auto output = loopback();
        output->set_listener({0, 0, 0}, {0, 0, 1}, {0, 1, 0});
        const AudioBackend::Voice voice = looping_voice(*output, 1000.f);
        // Ten steps of 34.3 / 60 m cover about 5.7 m: from 60 m in to 54.3 m, or from 10 m out to
        // 15.7 m. The source never passes the listener, which would flip the shift.
        float z = direction > 0 ? 60.f : 10.f;
        output->set_position(voice, {0, 0, z});
        for (int frame = 0; frame < 10; ++frame) {
            output->advance(1.f / 60.f);
            output->set_listener({0, 0, 0}, {0, 0, 1}, {0, 1, 0});
            z -= direction * 34.3f / 60.f;
            // No speed is handed over; the changing position and the advanced time are all the
            // output gets.
            output->set_position(voice, {0, 0, z});
        }
        EXPECT_EQ(loudest_of(test::render(*output, 4410), notes), heard) << "moving " << direction;
    }
}

TEST(Doppler, FlatVoicesKeepTheirNoteWhileTheListenerRushesOn) {
    auto output = loopback();
    const AudioBackend::Voice music = looping_voice(*output, 1000.f);  // never placed: music, a click
    float z = 0.f;
    for (int frame = 0; frame < 10; ++frame) {
        output->set_listener({0, 0, z}, {0, 0, 1}, {0, 1, 0});
        output->advance(1.f / 60.f);
        // 40 m/s would shift a placed source of 1000 Hz by about 1000 * 40 / 343 = 117 Hz, enough
        // to bring another candidate out on top.
        z += 40.f / 60.f;
    }
    EXPECT_TRUE(output->is_playing(music));
    EXPECT_EQ(loudest_of(test::render(*output, 4410), {909.f, 1000.f, 1111.f}), 1000.f);
}

}  // namespace
}  // namespace velkaro
