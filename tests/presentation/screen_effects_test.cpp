// Slow motion, the real-time blinker, the toggle pictures and the one-call
// animation cross-fade.
#include <gtest/gtest.h>

#include "platform/animator.hpp"
#include "platform/store/prefs.hpp"
#include "platform/ui.hpp"
#include "presentation/fade.hpp"
#include "presentation/recursive_call.hpp"
#include "presentation/slow_motion.hpp"
#include "presentation/sprite_switch.hpp"
#include "presentation_world.hpp"
#include "state/pref_keys.hpp"

namespace velkaro::test {
namespace {

// Drives four presentation components through the engine's own frame loop and checks what they
// leave behind: the time scale, an object's active flag, an image's picture, a playing clip.
// Frames count as 1/60 s, so durations are measured by counting frames or by reading the real
// clock. Where the start matters, the object is made asleep, filled in, then activated, and one
// frame is run before anything is checked.
class SlowMotionTest : public PresentationWorld {
protected:
    SlowMotion& slow() {
        auto* s = engine.create_object("Slow Motion")->add_component<SlowMotion>();
        frames(1);
        return *s;
    }
};

TEST_F(SlowMotionTest, LastsAboutTwoThirdsOfARealSecond) {
    SlowMotion& s = slow();
    s.StartSlowMo(5.f);
    frames(1);
    EXPECT_FLOAT_EQ(engine.time().time_scale, 0.3f);
    // Read through the class, not the instance: the flag is shared by every SlowMotion in the
    // process.
    EXPECT_TRUE(SlowMotion::is_slowmo_in_process);
    int slow_frames = 1;
    // The cap of 1000 ends the loop if the scale never leaves 0.3; the duration check below then
    // fails instead of the test hanging.
    while (engine.time().time_scale == 0.3f && slow_frames < 1000) {
        frames(1);
        ++slow_frames;
    }
    // The frame that asks still runs at full speed: within three frames of 0.67 s.
    EXPECT_NEAR(float(slow_frames) / 60.f, 1.f / (0.3f * 5.f), 3.f / 60.f);
    EXPECT_FLOAT_EQ(engine.time().time_scale, 1.f);
    EXPECT_FALSE(SlowMotion::is_slowmo_in_process);
    EXPECT_EQ(s.currentBulletTimer, 0.f);
}

TEST_F(SlowMotionTest, ARequestWhilePausedOnlyResumesTheGame) {
    SlowMotion& s = slow();
    engine.set_time_scale(0.f);
    s.call("StartSlowMo", 5.f);
    frames(1);
    EXPECT_FLOAT_EQ(engine.time().time_scale, 1.f);
    EXPECT_FALSE(SlowMotion::is_slowmo);
    EXPECT_FALSE(SlowMotion::is_slowmo_in_process);
    // Ten more frames show that the request was dropped, not put off until the game resumed.
    frames(10);
    EXPECT_FLOAT_EQ(engine.time().time_scale, 1.f);
}

TEST_F(SlowMotionTest, AFasterTimerShortensIt) {
    SlowMotion& s = slow();
    s.StartSlowMo(20.f);
    int slow_frames = 0;
    frames(1);
    while (engine.time().time_scale == 0.3f && slow_frames < 1000) {
        frames(1);
        ++slow_frames;
    }
    // The count starts at 0 here, so the first slow frame is added back. The expected time is 1 /
    // (0.3 * 20) = 0.167 s, about 10 frames, against 40 for a timer of 5.
    EXPECT_NEAR(float(slow_frames + 1) / 60.f, 1.f / (0.3f * 20.f), 3.f / 60.f);
}

class Blinker : public PresentationWorld {};

TEST_F(Blinker, SwitchesItsObjectsOffAndOnEveryOneAndAHalfRealSeconds) {
    GameObject* text = engine.create_object("New Level Unlocked");
    GameObject* holder = asleep("Blinker");
    holder->add_component<recursive_call>()->Object.push_back(text);
    engine.set_time_scale(0.f);  // real time: the pause does not hold it
    holder->set_active(true);
    frames(1);  // started here, at 1/60 s
    // Runs forward to the given real time and reads the flag there. The clock never goes back, so
    // the times must be asked in rising order.
    const auto at = [&](double real_seconds) {
        while (engine.time().real_time < real_seconds) frames(1);
        return text->active_self();
    };
    // Started at 0.017 s, the text is off until about 1.517, on until 3.017, off until 4.517, then
    // on again. The samples stand on either side of those switches, with some frames to spare.
    EXPECT_FALSE(at(0.1));
    EXPECT_FALSE(at(1.45));
    EXPECT_TRUE(at(1.6));
    EXPECT_TRUE(at(2.95));
    EXPECT_FALSE(at(3.1));
    EXPECT_TRUE(at(4.6));
}

struct PictureCase {
    bool is_music;
    float stored;
    const char* at_start;  // the picture shown after the start
    const char* after_swap;
};

class TogglePicture : public PresentationWorld, public ::testing::WithParamInterface<PictureCase> {};

TEST_P(TogglePicture, FollowsTheStoredLoudness) {
    const PictureCase& c = GetParam();
    prefs().set_float(c.is_music ? pref_keys::music_value : pref_keys::sound_value, c.stored);
    GameObject* button = asleep("Toggle");
    auto* image = button->add_component<Image>();
    // A third name, neither on nor off, so that a start which leaves the picture alone can be told
    // from one that sets it.
    auto scene_picture = std::make_shared<Picture>(Picture{"scene", {}});
    image->picture = scene_picture;
    auto* toggle = button->add_component<sprite_switch>();
    toggle->is_music = c.is_music;
    toggle->image_1 = std::make_shared<Picture>(Picture{"on", {}});
    toggle->image_2 = std::make_shared<Picture>(Picture{"off", {}});
    button->set_active(true);
    frames(1);
    EXPECT_EQ(image->picture->name, c.at_start);
    engine.send_message(*button, c.is_music ? "sprite_swap" : "sprite_swap2");
    EXPECT_EQ(image->picture->name, c.after_swap);
}

INSTANTIATE_TEST_SUITE_P(Table, TogglePicture,
                         ::testing::Values(PictureCase{true, 0.f, "off", "off"}, PictureCase{true, 1.f, "on", "on"},
                                           PictureCase{true, 0.5f, "scene", "on"},
                                           PictureCase{false, 0.f, "off", "off"},
                                           PictureCase{false, 0.5f, "scene", "on"}));

// A plain test on the parameterised fixture: it runs once, outside the table, and must not call
// GetParam.
TEST_F(TogglePicture, TheMusicSwapReadsMusicAndTheSoundSwapReadsSound) {
    prefs().set_float(pref_keys::music_value, 0.f);
    prefs().set_float(pref_keys::sound_value, 1.f);
    GameObject* button = asleep("Toggle");
    auto* image = button->add_component<Image>();
    auto* toggle = button->add_component<sprite_switch>();
    toggle->image_1 = std::make_shared<Picture>(Picture{"on", {}});
    toggle->image_2 = std::make_shared<Picture>(Picture{"off", {}});
    button->set_active(true);
    frames(1);
    // The two stored values are opposite, so a swap that read the other's key would show the wrong
    // picture.
    toggle->sprite_swap();
    EXPECT_EQ(image->picture->name, "off");
    toggle->sprite_swap2();
    EXPECT_EQ(image->picture->name, "on");
}

class CrossFade : public PresentationWorld {};

TEST_F(CrossFade, PlaysTheNamedClip) {
    GameObject* o = asleep("Flag");
    auto* animation = o->add_component<Animation>();
    animation->clips = engine.assets().animator("countdown");
    ASSERT_TRUE(animation->clips);
    auto* f = o->add_component<fade>();
    // Takes whichever clip comes first, so the test depends on no clip name, but the asset must
    // hold at least one.
    f->anim_name = animation->clips->clips.begin()->first;
    o->set_active(true);
    frames(1);
    f->call("fade_in");
    EXPECT_TRUE(animation->is_playing(f->anim_name));
}

}  // namespace
}  // namespace velkaro::test
