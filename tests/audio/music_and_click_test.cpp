/*
 * Checks which clips the music object and the camera's click start, how loud, and what state they
 * leave behind. A test sends an operation as a message, then reads the play log; taking the plays
 * also empties the log, so a take before the action discards what the scene itself started. The
 * message handlers play at once, so many checks need no frame in between. The switch flag
 * `is_alarm` is static and outlives a scene reload, while `flag_alarm` belongs to one component.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "audio/ingame_music.hpp"
#include "audio/loudness_settings.hpp"
#include "audio/play_btn_sound.hpp"
#include "cue_room.hpp"
#include "platform/scene_manager.hpp"
#include "platform/store/prefs.hpp"
#include "state/game_manager1.hpp"
#include "state/statics.hpp"

namespace velkaro {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Loads the room but runs no frame, so a test can look at the state before the scene's starts. The
// accessors look their object up on each call and so stay valid after a reload.
class MusicTest : public test::SoundTest {
protected:
    MusicTest() { load("cue_room"); }
    GameObject& music_object() { return *engine.find_with_tag("ingame_music"); }
    AudioSource& music() { return component<AudioSource>("Music"); }
    ingame_music& player() { return component<ingame_music>("Music"); }
};

TEST_F(MusicTest, FirstTrackStartsWithTheScene) {
    // Loading alone starts nothing; the track begins in the first frame.
    EXPECT_FALSE(music().main_playing());
    run_frames(1);
    auto plays = played.take();
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].clip, "music_riverside");
    EXPECT_TRUE(music().main_playing());
    EXPECT_FALSE(ingame_music::is_alarm);
}

TEST_F(MusicTest, TwoWonGamesSwitchTheTrackOnce) {
    run_frames(1);
    // Unusual values on purpose: the switch must change the clip and leave volume and mute as they
    // were.
    music().volume = 0.4f;
    music().mute = true;
    played.take();

    engine.send_message(music_object(), "change_music", 2);
    run_frames(1);
    EXPECT_THAT(played.take_clips(), ElementsAre("music_win"));
    EXPECT_TRUE(ingame_music::is_alarm);
    EXPECT_TRUE(player().flag_alarm);
    EXPECT_EQ(music().clip->name, "music_win");
    EXPECT_TRUE(music().main_playing());
    EXPECT_EQ(music().volume, 0.4f);
    EXPECT_TRUE(music().mute);
    EXPECT_TRUE(music().loop);

    run_seconds(1.f);
    // About a second into the track by now. A restart would put the time back near 0, below this
    // value, and fail the last check.
    const float into_track = music().time();
    engine.send_message(music_object(), "change_music", 2);
    run_frames(1);
    EXPECT_THAT(played.take(), IsEmpty());
    EXPECT_GT(music().time(), into_track);  // not restarted
}

TEST_F(MusicTest, SwitchIsRememberedAcrossScenesButEachMusicObjectSwitchesOnce) {
    run_frames(1);
    engine.send_message(music_object(), "change_music");
    ASSERT_TRUE(ingame_music::is_alarm);

    engine.scenes().reload();
    run_frames(1);
    played.take();

    EXPECT_TRUE(ingame_music::is_alarm);
    // The reloaded component begins with its own flag unset and the first track, so the next
    // change_music switches again although the static is already true.
    EXPECT_FALSE(player().flag_alarm);
    EXPECT_EQ(music().clip->name, "music_riverside");
    engine.send_message(music_object(), "change_music");
    EXPECT_THAT(played.take_clips(), ElementsAre("music_win"));
}

TEST_F(MusicTest, EachTrackRisesFromSilenceAndTheOneBeforeFadesBeneathIt) {
    run_frames(1);
    auto plays = played.take();
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].gain, 0.f);  // it starts silent and rises
    // The baseline with one track playing; the switch must add exactly one voice to it.
    const size_t voices = mixer->voice_count();
    run_seconds(2.f);

    engine.send_message(music_object(), "play_environment", 2);
    EXPECT_THAT(played.take_clips(), ElementsAre("music_canyon"));
    EXPECT_EQ(music().clip->name, "music_canyon");
    // The first track still sounds, fading, beside the new one.
    EXPECT_EQ(mixer->voice_count(), voices + 1);
    // The two checks bracket the fade: the old voice is still there 0.75 s after the switch and
    // gone by 1.75 s.
    run_seconds(0.75f);
    EXPECT_EQ(mixer->voice_count(), voices + 1);
    run_seconds(1.f);
    EXPECT_EQ(mixer->voice_count(), voices);
    EXPECT_TRUE(music().main_playing());
}

TEST_F(MusicTest, AnEnvironmentWithoutATrackOrTheSameTrackChangesNothing) {
    run_frames(1);
    played.take();
    // Includes a negative and a far too large number, which must be ignored just like an
    // environment that has no track.
    for (int number : {0, 1, 3, -1, 99}) engine.send_message(music_object(), "play_environment", number);
    EXPECT_THAT(played.take(), IsEmpty());
    EXPECT_EQ(music().clip->name, "music_riverside");
}

TEST_F(MusicTest, ALostGamePlaysTheLoseStingOnce) {
    run_frames(1);
    played.take();
    engine.send_message(music_object(), "lose_music");
    EXPECT_THAT(played.take_clips(), ElementsAre("music_lose"));
    engine.send_message(music_object(), "lose_music");
    // After the sting, change_music is refused as well, not only a second lose_music.
    engine.send_message(music_object(), "change_music");
    EXPECT_THAT(played.take(), IsEmpty());
}

TEST_F(MusicTest, SwitchFlagIsARegisteredStatic) {
    // Set to true first, so that the reset has something to undo.
    ingame_music::is_alarm = true;
    const StaticField* field = StaticsRegistry::instance().find("ingame_music.is_alarm");
    ASSERT_NE(field, nullptr);
    EXPECT_TRUE(field->get().as_bool());
    StaticsRegistry::instance().reset_all();
    EXPECT_FALSE(ingame_music::is_alarm);
}

// Loads no scene itself, because one test has to store the sound setting before the load.
class ClickTest : public test::SoundTest {
protected:
    void click(const std::string& camera) { engine.send_message(object(camera), "Click"); }
};

TEST_F(ClickTest, ClickPlaysWithSoundOff) {
    load("cue_room");
    run_frames(1);
    played.take();
    // Lowered after the camera has started; the click must still play at full gain.
    store_sound_value(0.f);

    click("Main Camera");

    auto plays = played.take();
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].clip, "button_click");
    EXPECT_EQ(plays[0].gain, 1.f);
}

TEST_F(ClickTest, ClickIsSilentOnACameraWhoseVolumeComponentMutesIt) {
    prefs().set_float("sound_value", 0.f);
    load("menu");
    run_frames(1);
    played.take();

    click("Menu Camera");

    auto plays = played.take();
    // The play is still logged: silence here means a gain of 0, not a missing play.
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].gain, 0.f);
}

TEST_F(ClickTest, PanelClickingBeforeTheCameraStartsIsHeard) {
    load("cue_room");
    played.take();
    click("Main Camera");  // the scene's starts have not run yet
    EXPECT_THAT(played.take_clips(), ElementsAre("button_click"));
    run_frames(1);
    // Compared by address: once started, the component must refer to the camera's own source.
    EXPECT_EQ(component<play_btn_Sound>("Main Camera").asource.get(), &component<AudioSource>("Main Camera"));
}

}  // namespace
}  // namespace velkaro
