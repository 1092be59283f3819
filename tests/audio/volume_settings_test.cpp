/*
 * Checks how the stored music and sound volumes reach audio sources. A setting travels from the
 * preference store to a source's volume and mute flag when the sound object is created, again when
 * it starts, and when update_value runs; storing a new value does not by itself change a source
 * that already exists. Some cases write straight into the store, others go through the slider
 * functions, which clamp to 0..1. GameManager1's volumes are statics shared by the tests, so a
 * test that compares one sets it first or relies on the fixture's reset.
 */
#include <gtest/gtest.h>

#include <optional>

#include "audio/audiopause_volume.hpp"
#include "audio/loudness_settings.hpp"
#include "platform/scene_manager.hpp"
#include "platform/store/prefs.hpp"
#include "sound_fixture.hpp"
#include "sound_objects.hpp"
#include "state/game_manager1.hpp"

namespace velkaro {
namespace {

using VolumeTest = test::SoundTest;

// One stored value and what a source should show for it. The name becomes the test's suffix, so it
// has to be unique in the suite and made of letters, digits or underscores. The volume is also
// what the matching static must hold afterwards.
struct ApplyCase {
    const char* name;
    bool is_music;
    std::optional<float> stored;  // none: the entry is absent
    float volume;
    bool muted;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name on failure instead
// of its raw bytes.
void PrintTo(const ApplyCase& c, std::ostream* os) { *os << c.name; }

class ApplySettingTest : public test::SoundTest, public ::testing::WithParamInterface<ApplyCase> {};

TEST_P(ApplySettingTest, SourceFollowsItsSettingAndMirrorsItInTheStatic) {
    const ApplyCase& c = GetParam();
    install_prefs(std::make_unique<PrefsStore>(PrefsStore::in_memory()));
    const char* own_key = c.is_music ? "music_value" : "sound_value";
    const char* other_key = c.is_music ? "sound_value" : "music_value";
    if (c.stored) prefs().set_float(own_key, *c.stored);
    // No case expects 0.25, so reading the wrong key shows up in the volume.
    prefs().set_float(other_key, 0.25f);
    // No case expects 0.9 either, so a static that still holds it was not written. Set this before
    // making the object: creation alone applies the setting, and no frame runs here.
    GameManager1::music_volume = GameManager1::sound_volume = 0.9f;

    GameObject* o = test::make_sound_object(engine, "Sound", "engine_loop", c.is_music);

    auto* source = o->get_component<AudioSource>();
    EXPECT_FLOAT_EQ(source->volume, c.volume);
    EXPECT_EQ(source->mute, c.muted);
    float& own = c.is_music ? GameManager1::music_volume : GameManager1::sound_volume;
    float& other = c.is_music ? GameManager1::sound_volume : GameManager1::music_volume;
    EXPECT_FLOAT_EQ(own, c.volume);
    EXPECT_FLOAT_EQ(other, 0.9f);  // each kind writes only its own static
}

// An absent entry acts like 0, silent and muted, not like full volume. SoundBelowZero puts -0.1 in
// the store past the sliders' clamp: the source takes -0.1 unchanged and is still muted, so muting
// must cover values below zero as well as zero itself.
INSTANTIATE_TEST_SUITE_P(Settings, ApplySettingTest,
                         ::testing::Values(ApplyCase{"MusicFull", true, 1.f, 1.f, false},
                                           ApplyCase{"MusicLow", true, 0.2f, 0.2f, false},
                                           ApplyCase{"MusicOff", true, 0.f, 0.f, true},
                                           ApplyCase{"MusicAbsent", true, std::nullopt, 0.f, true},
                                           ApplyCase{"SoundHalf", false, 0.5f, 0.5f, false},
                                           ApplyCase{"SoundOff", false, 0.f, 0.f, true},
                                           ApplyCase{"SoundAbsent", false, std::nullopt, 0.f, true},
                                           ApplyCase{"SoundBelowZero", false, -0.1f, -0.1f, true}),
                         [](const auto& instance) { return std::string(instance.param.name); });

// A raw slider position and the value expected after clamping: 1.7 is stored as 1, -0.5 as 0.
struct SliderCase {
    const char* name;
    float slider;
    float stored;
};

void PrintTo(const SliderCase& c, std::ostream* os) { *os << c.name; }

class SliderTest : public test::SoundTest, public ::testing::WithParamInterface<SliderCase> {};

TEST_P(SliderTest, SoundSliderStoresTheClampedValueAndSourcesTakeItWhenRefreshed) {
    GameObject* engine_sound = test::make_sound_object(engine, "Engine", "engine_loop", false);
    auto* source = engine_sound->get_component<AudioSource>();
    ASSERT_EQ(source->volume, 1.f);

    store_sound_value(GetParam().slider);

    // The fallback of -1 lies outside the clamped range, so an entry that was never written cannot
    // pass for a stored 0.
    EXPECT_FLOAT_EQ(prefs().get_float("sound_value", -1.f), GetParam().stored);
    EXPECT_FLOAT_EQ(GameManager1::sound_volume, GetParam().stored);
    EXPECT_EQ(source->volume, 1.f);  // nothing changes until the source is refreshed

    engine.send_message(*engine_sound, "update_value");
    EXPECT_FLOAT_EQ(source->volume, GetParam().stored);
    EXPECT_EQ(source->mute, GetParam().stored <= 0.f);

    // A source made after the change needs no message, since creation reads the setting.
    auto* later = test::make_sound_object(engine, "Skid", "skid_loop", false)->get_component<AudioSource>();
    EXPECT_FLOAT_EQ(later->volume, GetParam().stored);
}

TEST_P(SliderTest, MusicSliderStoresTheClampedValue) {
    store_music_value(GetParam().slider);
    EXPECT_FLOAT_EQ(prefs().get_float("music_value", -1.f), GetParam().stored);
    EXPECT_FLOAT_EQ(GameManager1::music_volume, GetParam().stored);
    EXPECT_EQ(GameManager1::sound_volume, 0.f);  // untouched since the reset
}

INSTANTIATE_TEST_SUITE_P(Positions, SliderTest,
                         ::testing::Values(SliderCase{"Low", 0.3f, 0.3f}, SliderCase{"Top", 1.f, 1.f},
                                           SliderCase{"Bottom", 0.f, 0.f}, SliderCase{"PastTheTop", 1.7f, 1.f},
                                           SliderCase{"BelowTheBottom", -0.5f, 0.f}),
                         [](const auto& instance) { return std::string(instance.param.name); });

TEST_F(VolumeTest, SettingAppliesAgainWhenTheObjectStarts) {
    GameObject* o = test::make_sound_object(engine, "Engine", "engine_loop", false);
    store_sound_value(0.4f);  // between creation and start
    // The first frame starts the object. It was created before the value was stored, so without a
    // second read at start its source would miss the 0.4.
    run_frames(1);
    EXPECT_FLOAT_EQ(o->get_component<AudioSource>()->volume, 0.4f);
}

TEST_F(VolumeTest, MusicSwitchedOffInTheMenuStaysOffForSourcesMadeLater) {
    load("menu");
    run_frames(1);
    auto& menu_music = *engine.find_any("Menu Music")->get_component<AudioSource>();
    // The music has to be playing first, or the silence below would say nothing about the toggle.
    ASSERT_TRUE(menu_music.main_playing());

    // The toggle: store 0, then refresh its list of sound objects.
    store_music_value(0.f);
    engine.find_any("Menu Music")->get_component<audiopause_volume>()->update_value();
    EXPECT_EQ(menu_music.volume, 0.f);
    EXPECT_TRUE(menu_music.mute);
    EXPECT_EQ(prefs().get_float("music_value", -1.f), 0.f);

    auto* radio = test::make_sound_object(engine, "Radio", "music_win", true)->get_component<AudioSource>();
    EXPECT_TRUE(radio->mute);
    EXPECT_EQ(radio->volume, 0.f);

    load("cue_room");
    run_frames(1);
    auto& game_music = *engine.find_any("Music")->get_component<AudioSource>();
    EXPECT_TRUE(game_music.mute);
    EXPECT_EQ(game_music.volume, 0.f);
    EXPECT_EQ(GameManager1::music_volume, 0.f);
    // Sound effects keep their own setting.
    EXPECT_FALSE(engine.find_any("Cues")->get_component<AudioSource>()->mute);
}

}  // namespace
}  // namespace velkaro
