// What actually comes out of the real OpenAL mixer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "cue_room.hpp"
#include "platform/scene_manager.hpp"
#include "platform/store/prefs.hpp"
#include "state/game_manager1.hpp"
#include "state/statics.hpp"

namespace velkaro {
namespace {

// The largest absolute sample over both channels, 0 for an empty buffer. The silence checks
// compare it with exactly 0, which rms_of could not prove, since that reads the left channel
// alone.
float peak_of(const std::vector<float>& stereo) {
    float peak = 0.f;
    for (float s : stereo) peak = std::max(peak, std::fabs(s));
    return peak;
}

// A run of its own on `scene` with these two settings stored: what the mixer
// gave over half a second, once the sources had settled.
std::vector<float> heard_in(const std::string& scene, float sound_value, float music_value) {
    // The order of these locals matters, as they are destroyed in reverse: the clock removes
    // itself from the engine first, then the engine goes, and the mixer both refer to goes last.
    auto mixer = test::open_mixer();
    Engine engine(test::game_data());
    engine.set_audio(mixer.get());
    test::LoopbackClock clock(engine, *mixer);
    install_prefs(std::make_unique<PrefsStore>(PrefsStore::in_memory()));
    StaticsRegistry::instance().reset_all();
    // Stored after the reset and before the scene loads, so the scene's components start with
    // these values.
    prefs().set_float("sound_value", sound_value);
    prefs().set_float("music_value", music_value);
    engine.scenes().scan(test::fixture_scenes());
    if (!engine.scenes().load(scene)) throw std::runtime_error("scene " + scene + " refused");

    for (int i = 0; i < 12; ++i) engine.tick(1.f / 60.f);  // past OpenAL's gain smoothing
    clock.listening = true;
    // Each tick mixes 44100 / 60 = 735 stereo frames, so 30 ticks leave 22,050 frames, or 44,100
    // floats, in `heard`.
    for (int i = 0; i < 30; ++i) engine.tick(1.f / 60.f);
    return clock.heard;
}

struct MixCase {
    const char* name;
    const char* scene;
    float sound_value;
    float music_value;
    float level;  // against the engine alone at full volume
};

void PrintTo(const MixCase& c, std::ostream* os) { *os << c.name; }

class HeardLevelTest : public ::testing::TestWithParam<MixCase> {};

TEST_P(HeardLevelTest, EngineIsHeardAtItsSettingsLevel) {
    // The reference is mixed afresh in a run of its own for each case, so levels are compared as
    // ratios and do not depend on how loud the clip is.
    const std::vector<float> full = heard_in("engine_bay", 1.f, 1.f);
    // Keeps a silent reference from being the divisor below.
    ASSERT_GT(test::rms_of(full), 0.01f);

    const MixCase& c = GetParam();
    const std::vector<float> heard = heard_in(c.scene, c.sound_value, c.music_value);

    ASSERT_EQ(heard.size(), full.size());
    // Level 0 needs its own check: the relative tolerance would shrink to 0, and the ratio covers
    // only the left channel.
    if (c.level == 0.f) {
        EXPECT_EQ(peak_of(heard), 0.f);
    } else {
        // The tolerance is 3% of the expected level: a level of 0.5 accepts 0.485 to 0.515.
        EXPECT_NEAR(test::rms_of(heard) / test::rms_of(full), c.level, 0.03f * c.level);
    }
}

INSTANTIATE_TEST_SUITE_P(Settings, HeardLevelTest,
                         ::testing::Values(MixCase{"Full", "engine_bay", 1.f, 1.f, 1.f},
                                           MixCase{"Half", "engine_bay", 0.5f, 1.f, 0.5f},
                                           MixCase{"Quarter", "engine_bay", 0.25f, 1.f, 0.25f},
                                           MixCase{"SoundOff", "engine_bay", 0.f, 1.f, 0.f},
                                           MixCase{"MusicAloneIsNotTheEngine", "engine_bay", 1.f, 0.f, 1.f},
                                           MixCase{"EverythingOff", "engine_bay_radio", 0.f, 0.f, 0.f}),
                         [](const auto& instance) { return std::string(instance.param.name); });

TEST(HeardMix, MutedMusicAddsNothingToTheEngine) {
    const std::vector<float> engine_alone = heard_in("engine_bay", 1.f, 1.f);
    const std::vector<float> with_muted_radio = heard_in("engine_bay_radio", 1.f, 0.f);

    ASSERT_EQ(with_muted_radio.size(), engine_alone.size());
    // Comparing sample by sample works because both runs tick alike, so the engine clip stands at
    // the same point in each.
    for (size_t i = 0; i < engine_alone.size(); ++i)
        ASSERT_NEAR(with_muted_radio[i], engine_alone[i], 1e-5f) << "sample " << i;
}

TEST(HeardMix, RadioAtFullVolumeIsHeardOverTheEngine) {
    const float engine_alone = test::rms_of(heard_in("engine_bay", 1.f, 1.f));
    const float with_radio = test::rms_of(heard_in("engine_bay_radio", 1.f, 1.f));
    // The 5% margin means that an engine level of 0.100 needs more than 0.105 with the radio on.
    EXPECT_GT(with_radio, engine_alone * 1.05f);
}

struct HeardCueCase {
    const char* operation;
    float sound_volume;
    bool heard;
};

void PrintTo(const HeardCueCase& c, std::ostream* os) { *os << c.operation << " at sound " << c.sound_volume; }

class HeardCueTest : public test::SoundTest, public ::testing::WithParamInterface<HeardCueCase> {};

TEST_P(HeardCueTest, CueIsHeardOnlyWhenItShouldPlay) {
    prefs().set_float("music_value", 0.f);  // the music muted, so only the cue can be heard
    load("cue_room");
    run_frames(12);
    // Set directly on the static after the scene has started; the stored sound_value stays at the
    // fixture's 1.
    GameManager1::sound_volume = GetParam().sound_volume;

    // Switched on before the message, so the cue's first mixed frame is kept too.
    clock.listening = true;
    engine.send_message(*engine.find_with_tag("interactive_sound"), GetParam().operation);
    run_seconds(0.3f);

    if (GetParam().heard) EXPECT_GT(test::rms_of(clock.heard), 0.01f);
    else EXPECT_EQ(peak_of(clock.heard), 0.f);
}

// OnBossCaught is expected to sound even at volume 0, unlike the two other cues tried at that
// volume.
INSTANTIATE_TEST_SUITE_P(Cues, HeardCueTest,
                         ::testing::Values(HeardCueCase{"play_head_shot", 1.f, true},
                                           HeardCueCase{"play_head_shot", 0.f, false},
                                           HeardCueCase{"play_open_fire", 0.f, false},
                                           HeardCueCase{"OnBossCaught", 0.f, true}));

}  // namespace
}  // namespace velkaro
