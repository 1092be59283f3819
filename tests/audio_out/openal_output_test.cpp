/*
 * Checks the OpenAL sound output by listening to what it mixes. Most tests open a loopback output,
 * start voices on generated sine clips, render samples and compare levels or whole buffers, so no
 * sound card is needed. Playback time moves on both through advance and through render, which is
 * why the order of queries and renders matters. Further tests cover pausing, placement around the
 * listener, the sharing and release of clip buffers, and the calls that must fail quietly or with
 * a single log line.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "platform/audio/openal_output.hpp"
#include "platform/log.hpp"
#include "sound_test_support.hpp"

namespace velkaro {
namespace {

using test::channel_level;
using test::loopback;
using test::render;
using test::settled_level;
using test::sine_clip;
using test::test_rate;

// Starts a voice without giving it a position, so it plays flat, independent of the listener. The
// gain is set before play so that it applies from the first sample.
AudioBackend::Voice playing_voice(OpenAlOutput& output, const std::shared_ptr<const AudioClipData>& clip,
                                  float gain = 1.f) {
    AudioBackend::Voice voice = output.create_voice();
    output.set_gain(voice, gain);
    output.play(voice, clip);
    return voice;
}

// Both checks are fatal: the first keeps the loop from reading past the shorter buffer, the second
// stops at the first differing sample instead of reporting thousands. A fatal failure leaves only
// this helper; the calling test goes on.
void expect_same_sound(const std::vector<float>& actual, const std::vector<float>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i) {
        ASSERT_NEAR(actual[i], expected[i], 1e-5f) << "sample " << i;
    }
}

TEST(SoundOutputOpening, WithoutASoundCardFallsBackToLoopbackWithOneLine) {
    take_log_lines();
    auto output = OpenAlOutput::open_default();  // the tests run with no OpenAL backend

    ASSERT_NE(output, nullptr);
    EXPECT_TRUE(output->is_loopback());
    auto lines = take_log_lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("loopback"), std::string::npos) << lines[0];

    // The fallback must be a working mixer and not just a non-null object, so a voice is played
    // and measured.
    playing_voice(*output, sine_clip(1.f));
    EXPECT_GT(settled_level(*output).rms, 0.05f);
}

TEST(SoundOutputOpening, RefusesARateItCannotMixWithOneLine) {
    for (int rate : {0, -44100, 100}) {
        // Emptied for each rate, so the single line expected below comes from this attempt alone.
        take_log_lines();
        EXPECT_EQ(OpenAlOutput::open_loopback(rate), nullptr) << rate;
        EXPECT_EQ(take_log_lines().size(), 1u) << rate;
    }
}

TEST(SoundOutputMixing, PlayingVoiceIsHeardFlatOnBothSides) {
    auto output = loopback();
    AudioBackend::Voice voice = playing_voice(*output, sine_clip(1.f));

    EXPECT_TRUE(output->is_playing(voice));
    auto sound = render(*output, test_rate / 10);
    test::Level left = channel_level(sound, 0);
    test::Level right = channel_level(sound, 1);
    EXPECT_GT(left.rms, 0.05f);
    // A voice placed to one side would give unequal channels, so equal levels show that a voice
    // without a position is not panned.
    EXPECT_NEAR(left.rms, right.rms, 1e-6f);
}

TEST(SoundOutputMixing, GainScalesPeakAndRms) {
    auto reference_output = loopback();
    playing_voice(*reference_output, sine_clip(1.f));
    test::Level full = settled_level(*reference_output);

    // Each gain gets a fresh output, so nothing but the gain differs from the reference. The
    // tolerance is 2% of the expected level plus 1e-6: at gain 0.5 the rms may lie between 0.49
    // and 0.51 of full, and at gain 0 the extra 1e-6 is all that is allowed.
    for (float gain : {0.5f, 0.25f, 0.f}) {
        auto output = loopback();
        playing_voice(*output, sine_clip(1.f), gain);
        test::Level level = settled_level(*output);
        EXPECT_NEAR(level.rms, gain * full.rms, 0.02f * gain * full.rms + 1e-6f) << gain;
        EXPECT_NEAR(level.peak, gain * full.peak, 0.02f * gain * full.peak + 1e-6f) << gain;
    }
}

// Compares two outputs sample by sample, one with a single voice and one that also has an idle, a
// stopped and a destroyed voice. The last two were given tones of 660 and 880 Hz, so any remainder
// of them would break the match.
TEST(SoundOutputMixing, StoppedAndNeverPlayedVoicesAddNothing) {
    auto clip = sine_clip(1.f);
    auto alone = loopback();
    playing_voice(*alone, clip);

    auto crowded = loopback();
    playing_voice(*crowded, clip);
    crowded->create_voice();  // never played
    AudioBackend::Voice stopped = playing_voice(*crowded, sine_clip(1.f, 660.f));
    crowded->stop(stopped);
    AudioBackend::Voice destroyed = playing_voice(*crowded, sine_clip(1.f, 880.f));
    crowded->destroy_voice(destroyed);

    expect_same_sound(render(*crowded, 4096), render(*alone, 4096));
}

// Plays two clips together and each one alone, all from the start and for the same length, then
// expects the mix to equal the sum of the single renders sample by sample. The quieter second
// voice also shows that a gain stays with its own voice.
TEST(SoundOutputMixing, TwoVoicesAddUp) {
    auto low = sine_clip(1.f, 440.f);
    auto high = sine_clip(1.f, 660.f);
    auto both = loopback();
    playing_voice(*both, low);
    playing_voice(*both, high, 0.5f);
    auto low_only = loopback();
    playing_voice(*low_only, low);
    auto high_only = loopback();
    playing_voice(*high_only, high, 0.5f);

    auto mixed = render(*both, 4096);
    auto low_sound = render(*low_only, 4096);
    auto high_sound = render(*high_only, 4096);
    std::vector<float> sum(mixed.size());
    for (size_t i = 0; i < sum.size(); ++i) sum[i] = low_sound[i] + high_sound[i];
    expect_same_sound(mixed, sum);
}

// OpenAL's current context is normally shared by the whole process, so a call on the first output,
// made after the second was opened, must still reach the first one's voices. Silencing one output
// must leave the other audible.
TEST(SoundOutputMixing, TwoOutputsKeepTheirOwnVoices) {
    auto first = loopback();
    AudioBackend::Voice voice = playing_voice(*first, sine_clip(1.f));
    auto second = loopback();
    playing_voice(*second, sine_clip(1.f));

    EXPECT_TRUE(first->is_playing(voice));
    first->set_gain(voice, 0.f);
    EXPECT_EQ(settled_level(*first).peak, 0.f);
    EXPECT_GT(settled_level(*second).peak, 0.05f);
}

// A playing time for a half-second clip and whether the voice should still be going after it. The
// clip lasts 0.5 / pitch seconds unless it loops.
struct PlayTimeCase {
    std::string name;
    bool loop;
    float pitch;
    int steps;  // advances of `step_seconds` each, as frames do
    float step_seconds;
    bool still_playing;
};

class SoundOutputPlayTime : public testing::TestWithParam<PlayTimeCase> {};

TEST_P(SoundOutputPlayTime, HalfSecondClipEndsOnTime) {
    const PlayTimeCase& c = GetParam();
    auto output = loopback();
    AudioBackend::Voice voice = output->create_voice();
    output->set_loop(voice, c.loop);
    output->set_pitch(voice, c.pitch);
    output->play(voice, sine_clip(0.5f));

    for (int i = 0; i < c.steps; ++i) output->advance(c.step_seconds);

    // Asked before rendering, because render moves playback on and could itself finish a voice
    // that has only 0.01 s left.
    EXPECT_EQ(output->is_playing(voice), c.still_playing);
    // The peak is used instead of the rms, since a voice close to its end may fill only part of
    // this buffer.
    float heard = channel_level(render(*output, 1024), 0).peak;
    if (c.still_playing) {
        EXPECT_GT(heard, 0.05f);
    } else {
        EXPECT_EQ(heard, 0.f);
    }
}

// Frame steps add up: 29 steps of 1/60 s make 0.483 s and 31 make 0.517 s, either side of the end.
// 72 steps of 1/144 s make exactly 0.5 s, so time lost to rounding at each step would leave that
// voice playing. At pitch 2 the clip ends after 0.25 s, at pitch 0.5 after 1 s. The loop of 1.3 s
// is well into its third pass.
INSTANTIATE_TEST_SUITE_P(Cases, SoundOutputPlayTime,
                         testing::Values(PlayTimeCase{"JustBeforeTheEnd", false, 1.f, 1, 0.49f, true},
                                         PlayTimeCase{"AtTheEnd", false, 1.f, 1, 0.5f, false},
                                         PlayTimeCase{"FramesBeforeTheEnd", false, 1.f, 29, 1.f / 60.f, true},
                                         PlayTimeCase{"FramesPastTheEnd", false, 1.f, 31, 1.f / 60.f, false},
                                         PlayTimeCase{"HighRefreshFramesToTheEnd", false, 1.f, 72, 1.f / 144.f, false},
                                         PlayTimeCase{"LoopGoesOn", true, 1.f, 1, 1.3f, true},
                                         PlayTimeCase{"LoopGoesOnOverFrames", true, 1.f, 200, 1.f / 60.f, true},
                                         PlayTimeCase{"DoublePitchBeforeItsEnd", false, 2.f, 1, 0.24f, true},
                                         PlayTimeCase{"DoublePitchEndsInHalfTheTime", false, 2.f, 1, 0.25f, false},
                                         PlayTimeCase{"HalfPitchLastsTwiceAsLong", false, 0.5f, 1, 0.99f, true}),
                         [](const auto& instance) { return instance.param.name; });

// Renders one output in two halves with a pause between them and a second output in one go. The
// joined halves must equal the unbroken sound, which holds only if neither render nor advance
// moves a held voice, and if resuming neither skips nor restarts the clip.
TEST(SoundOutputPause, HoldsTheSoundAndResumesWhereItStood) {
    auto clip = sine_clip(0.5f);
    auto paused = loopback();
    AudioBackend::Voice voice = playing_voice(*paused, clip);
    auto steady = loopback();
    playing_voice(*steady, clip);

    auto before = render(*paused, 4096);
    paused->set_paused(true);
    EXPECT_EQ(channel_level(render(*paused, 4096), 0).peak, 0.f);
    paused->advance(2.f);  // far past the clip's end
    EXPECT_TRUE(paused->is_playing(voice));
    paused->set_paused(false);
    auto after = render(*paused, 4096);

    before.insert(before.end(), after.begin(), after.end());
    expect_same_sound(before, render(*steady, 8192));
    EXPECT_TRUE(paused->is_playing(voice));
}

// Resuming must restart just the voices that the pause itself held. One voice is stopped before
// the pause and one during it, and both have to stay stopped; a voice started during the pause is
// not held at all.
TEST(SoundOutputPause, ResumesExactlyTheVoicesItHeld) {
    auto output = loopback();
    auto clip = sine_clip(1.f);
    AudioBackend::Voice held = playing_voice(*output, clip);
    AudioBackend::Voice stopped_before = playing_voice(*output, clip);
    output->stop(stopped_before);
    AudioBackend::Voice stopped_during = playing_voice(*output, clip);

    output->set_paused(true);
    output->stop(stopped_during);
    AudioBackend::Voice click = playing_voice(*output, sine_clip(0.1f));
    EXPECT_TRUE(output->is_playing(click));  // the pause menu's own sounds are heard
    EXPECT_GT(channel_level(render(*output, 1024), 0).peak, 0.05f);
    // Time still passes for voices started during the pause: the 0.1 s click ends within these 0.2
    // s, and resuming must not bring it back.
    output->advance(0.2f);
    output->set_paused(false);

    EXPECT_TRUE(output->is_playing(held));
    EXPECT_FALSE(output->is_playing(stopped_before));
    EXPECT_FALSE(output->is_playing(stopped_during));
    EXPECT_FALSE(output->is_playing(click));
}

enum class Side { left, right, centre };

// Decides the side by comparing channel levels: left or right needs more than 4 times the rms of
// the other channel, centre needs the two within 1%. The first 1024 are rendered and dropped so
// that the start of the sound does not count.
void expect_heard_from(OpenAlOutput& output, Side side) {
    render(output, 1024);
    auto sound = render(output, 4410);
    float left = channel_level(sound, 0).rms;
    float right = channel_level(sound, 1).rms;
    // Without this check silence would pass as centre, since two zero levels are equal.
    ASSERT_GT(left + right, 0.01f);
    switch (side) {
        case Side::left: EXPECT_GT(left, 4.f * right); break;
        case Side::right: EXPECT_GT(right, 4.f * left); break;
        case Side::centre: EXPECT_NEAR(left, right, 0.01f * left); break;
    }
}

struct PlaceCase {
    std::string name;
    glm::vec3 position;
    Side side;
};

class SoundOutputPlace : public testing::TestWithParam<PlaceCase> {};

// Setting a position makes the voice directional. The listener is left at its default, at the
// origin looking along -z, so +x is right and both ahead and behind land in the centre.
TEST_P(SoundOutputPlace, CarIsHeardFromItsSide) {
    const PlaceCase& c = GetParam();
    auto output = loopback();
    AudioBackend::Voice voice = output->create_voice();
    output->set_position(voice, c.position);
    output->play(voice, sine_clip(1.f));

    expect_heard_from(*output, c.side);
}

INSTANTIATE_TEST_SUITE_P(Cases, SoundOutputPlace,
                         testing::Values(PlaceCase{"Right", {5.f, 0.f, 0.f}, Side::right},
                                         PlaceCase{"Left", {-5.f, 0.f, 0.f}, Side::left},
                                         PlaceCase{"Ahead", {0.f, 0.f, -5.f}, Side::centre},
                                         PlaceCase{"Behind", {0.f, 0.f, 8.f}, Side::centre}),
                         [](const auto& instance) { return instance.param.name; });

// Level of a clip played from the given distance along +x. The source is on the right, so channel
// 1 is measured, and a new output for each call keeps earlier voices out of the result.
float right_rms_at(const std::shared_ptr<const AudioClipData>& clip, float distance) {
    auto output = loopback();
    AudioBackend::Voice voice = output->create_voice();
    output->set_position(voice, {distance, 0.f, 0.f});
    output->play(voice, clip);
    return settled_level(*output, 1).rms;
}

// Up to the reference distance of 5 the level stays full, so 2 and 5 sound alike. Beyond it the
// level falls as 5 / distance, which at 100 gives 0.05. Stereo needs its own run because OpenAL by
// default does not place buffers with more than one channel in space.
TEST(SoundOutputDistance, CarFarAwayIsFaintForMonoAndStereoClips) {
    for (int channels : {1, 2}) {
        auto clip = sine_clip(1.f, 440.f, channels);
        float near = right_rms_at(clip, 5.f);
        float close = right_rms_at(clip, 2.f);
        float far = right_rms_at(clip, 100.f);
        EXPECT_GT(near, 0.05f) << channels;
        EXPECT_NEAR(close, near, 0.01f * near) << "full within the reference distance";
        EXPECT_NEAR(far / near, 0.05f, 0.005f) << channels;
    }
}

TEST(SoundOutputDistance, FlatVoiceIgnoresTheListener) {
    auto output = loopback();
    playing_voice(*output, sine_clip(1.f));
    test::Level before = settled_level(*output);
    // Were the voice placed at the origin, this distance of 300 would cut it to about 5 / 300 of
    // its level and the turn would change its panning.
    output->set_listener({300.f, 0.f, 0.f}, {1.f, 0.f, 0.f}, {0.f, 1.f, 0.f});
    test::Level after = settled_level(*output);
    EXPECT_NEAR(after.rms, before.rms, 1e-4f);
    EXPECT_NEAR(channel_level(render(*output, 4410), 1).rms, before.rms, 1e-4f);
}

struct ListenerCase {
    std::string name;
    glm::vec3 position;
    glm::vec3 forward;
    Side side;
};

class SoundOutputListener : public testing::TestWithParam<ListenerCase> {};

// The listener is moved after play, so a voice that is already sounding has to follow it.
TEST_P(SoundOutputListener, CarAtTheSameSpotMovesWithTheCamera) {
    const ListenerCase& c = GetParam();
    auto output = loopback();
    AudioBackend::Voice voice = output->create_voice();
    output->set_position(voice, {20.f, 0.f, 0.f});
    output->play(voice, sine_clip(1.f));
    output->set_listener(c.position, c.forward, {0.f, 1.f, 0.f});

    expect_heard_from(*output, c.side);
}

// The car stays at x = 20 and is 20 away from the listener in each case, so only its direction
// changes. Facing +z puts +x on the left. From x = 40, still facing -z, the car lies towards -x
// and is heard on the left again.
INSTANTIATE_TEST_SUITE_P(Cases, SoundOutputListener,
                         testing::Values(ListenerCase{"FacingAhead", {0.f, 0.f, 0.f}, {0.f, 0.f, -1.f}, Side::right},
                                         ListenerCase{"TurnedAround", {0.f, 0.f, 0.f}, {0.f, 0.f, 1.f}, Side::left},
                                         ListenerCase{"FacingTheCar", {0.f, 0.f, 0.f}, {1.f, 0.f, 0.f}, Side::centre},
                                         ListenerCase{"DrivenPastIt", {40.f, 0.f, 0.f}, {0.f, 0.f, -1.f}, Side::left}),
                         [](const auto& instance) { return instance.param.name; });

// Counts buffers as voices come and go. Two cars share one buffer and the horn adds a second.
// Stopping the first car frees nothing, because the second still uses the engine clip; destroying
// that one leaves only the horn. Switching the horn voice to the engine clip frees one buffer and
// makes another, so the count stays 1 until the last stop brings it to 0.
TEST(SoundOutputClips, OneBufferPerClipFreedWithItsLastVoice) {
    auto output = loopback();
    auto engine = sine_clip(1.f, 110.f);
    auto horn = sine_clip(1.f, 880.f);
    AudioBackend::Voice first_car = playing_voice(*output, engine);
    AudioBackend::Voice second_car = playing_voice(*output, engine);
    EXPECT_EQ(output->buffer_count(), 1u);
    AudioBackend::Voice horn_voice = playing_voice(*output, horn);
    EXPECT_EQ(output->buffer_count(), 2u);

    output->play(first_car, engine);  // the same clip again, from the top
    output->stop(first_car);
    EXPECT_EQ(output->buffer_count(), 2u);
    output->destroy_voice(second_car);
    EXPECT_EQ(output->buffer_count(), 1u);
    output->play(horn_voice, engine);
    EXPECT_EQ(output->buffer_count(), 1u);
    output->stop(horn_voice);
    EXPECT_EQ(output->buffer_count(), 0u);
    // OpenAL refuses to delete a buffer that is still attached to a source, so a release in the
    // wrong order could be reported here.
    EXPECT_TRUE(take_log_lines().empty());
}

TEST(SoundOutputClips, VoiceKeepsItsClipAfterTheCallerLetsGo) {
    auto output = loopback();
    AudioBackend::Voice voice = output->create_voice();
    // The temporary pointer is gone after this statement, so what is heard below depends on the
    // output having kept the sound data itself.
    output->play(voice, sine_clip(1.f));  // nobody else holds the clip

    EXPECT_GT(settled_level(*output).rms, 0.05f);
    EXPECT_EQ(output->buffer_count(), 1u);
}

// A clip with unusual contents, whether it should be audible, and how many log lines playing it
// may produce.
struct OddClipCase {
    std::string name;
    std::shared_ptr<const AudioClipData> clip;
    bool heard;
    size_t log_lines;
};

// Changes the clip it is given and returns the same pointer, leaving the samples alone, so the
// channel count can disagree with the data. Pass a clip that no other case uses.
std::shared_ptr<AudioClipData> with_channels(std::shared_ptr<AudioClipData> clip, int channels) {
    clip->channels = channels;
    return clip;
}

// One more sample makes a stereo clip's sample count odd, so its last frame is incomplete.
std::shared_ptr<AudioClipData> with_extra_sample(std::shared_ptr<AudioClipData> clip) {
    clip->samples.push_back(0);
    return clip;
}

class SoundOutputOddClip : public testing::TestWithParam<OddClipCase> {};

TEST_P(SoundOutputOddClip, PlaysWhatItCanAndSaysWhatItCannot) {
    const OddClipCase& c = GetParam();
    auto output = loopback();
    // The voice starts on a good clip, so an unplayable one has to silence it and not merely fail
    // to start.
    AudioBackend::Voice voice = playing_voice(*output, sine_clip(1.f));

    output->play(voice, c.clip);  // replaces what the voice played

    float heard = settled_level(*output).peak;
    if (c.heard) {
        EXPECT_GT(heard, 0.05f);
    } else {
        EXPECT_EQ(heard, 0.f);
        EXPECT_FALSE(output->is_playing(voice));
    }
    auto lines = take_log_lines();
    ASSERT_EQ(lines.size(), c.log_lines);
    // Also guards the null clip: its case expects no lines, so its name is never read.
    if (!lines.empty()) {
        EXPECT_NE(lines[0].find(c.clip->name), std::string::npos) << lines[0];
    }
}

// An empty or null clip is silent without a message, while samples with a channel count of 0 are
// reported once. Six channels and a partial last frame are still played.
INSTANTIATE_TEST_SUITE_P(Cases, SoundOutputOddClip,
                         testing::Values(OddClipCase{"SixChannelsMixedDown", sine_clip(1.f, 440.f, 6), true, 0},
                                         OddClipCase{"StereoWithAPartialFrame",
                                                     with_extra_sample(sine_clip(1.f, 440.f, 2)), true, 0},
                                         OddClipCase{"Empty", std::make_shared<AudioClipData>(), false, 0},
                                         OddClipCase{"NoChannels", with_channels(sine_clip(1.f), 0), false, 1},
                                         OddClipCase{"Null", nullptr, false, 0}),
                         [](const auto& instance) { return instance.param.name; });

// Creates voices until create_voice returns 0. The cap of 10000 ends the loop if that never
// happens; voice then still holds the last good value and the assertion below fails. The one log
// line has to contain the number of voices reached.
TEST(SoundOutputVoices, RunningOutOfVoicesSaysSoAndRecovers) {
    auto output = loopback();
    std::vector<AudioBackend::Voice> voices;
    AudioBackend::Voice voice = 0;
    while (voices.size() < 10000 && (voice = output->create_voice()) != 0) voices.push_back(voice);

    ASSERT_EQ(voice, 0u) << "OpenAL never ran out of sources";
    auto lines = take_log_lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(std::to_string(voices.size())), std::string::npos) << lines[0];
    EXPECT_EQ(output->create_voice(), 0u);
    take_log_lines();

    // Giving back one voice must be enough for the next create_voice to succeed.
    output->destroy_voice(voices.back());
    AudioBackend::Voice again = playing_voice(*output, sine_clip(1.f));
    ASSERT_NE(again, 0u);
    EXPECT_TRUE(output->is_playing(again));
}

TEST(SoundOutputVoices, GoneVoiceIsSilentAndIgnoresCalls) {
    auto output = loopback();
    AudioBackend::Voice gone = playing_voice(*output, sine_clip(1.f));
    output->destroy_voice(gone);

    // 0 is what create_voice returns when it fails, so callers may pass it on. Like a destroyed
    // voice, it must be ignored by each call here: play may neither revive it nor leave a buffer
    // behind, as the last two checks confirm.
    for (AudioBackend::Voice voice : {gone, AudioBackend::Voice(0)}) {
        output->play(voice, sine_clip(1.f));
        output->set_gain(voice, 1.f);
        output->set_position(voice, {1.f, 2.f, 3.f});
        EXPECT_FALSE(output->is_playing(voice));
        output->stop(voice);
        output->destroy_voice(voice);
    }
    EXPECT_EQ(settled_level(*output).peak, 0.f);
    EXPECT_EQ(output->buffer_count(), 0u);
}

// Sets up voices in many states before closing: looping and placed, sharing a clip, never played,
// held by the pause, and started during it. Closing has to release them all.
TEST(SoundOutputShutdown, FreesEverythingWithoutErrors) {
    test::take_openal_log();
    auto output = loopback();
    auto engine = sine_clip(1.f, 110.f, 2);
    AudioBackend::Voice car = playing_voice(*output, engine);
    output->set_loop(car, true);
    output->set_position(car, {10.f, 0.f, 0.f});
    playing_voice(*output, engine);
    playing_voice(*output, sine_clip(0.2f));
    output->create_voice();
    output->advance(0.1f);
    output->set_paused(true);
    playing_voice(*output, sine_clip(0.3f));

    // The logs are read only after this, since errors and leftovers from closing appear while the
    // output is being destroyed.
    output.reset();

    EXPECT_TRUE(take_log_lines().empty());
    std::string openal_log = test::take_openal_log();
    // OpenAL Soft marks its errors with (EE) and writes a "Deleted" line when it has to clean up
    // objects that were still alive, so neither may appear.
    EXPECT_EQ(openal_log.find("Deleted"), std::string::npos) << openal_log;
    EXPECT_EQ(openal_log.find("(EE)"), std::string::npos) << openal_log;
}

}  // namespace
}  // namespace velkaro
