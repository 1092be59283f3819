// The frame-rate meter, the stored record of level 1 and the scenery rule that
// follows from it.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/store/prefs.hpp"
#include "platform/ui.hpp"
#include "presentation/frame_rate_record.hpp"
#include "presentation/hud_fps.hpp"
#include "presentation/level_optimizer.hpp"
#include "presentation/optimization_manager.hpp"
#include "presentation/scenery_reduction.hpp"
#include "presentation_world.hpp"
#include "state/pref_keys.hpp"

namespace velkaro::test {
namespace {

class FrameRateMeter : public PresentationWorld {
protected:
    // The label goes on before the meter and the object wakes last, so the meter finds its parts
    // complete. Without a label the fixture's pointer stays null.
    HUDFPS& meter(bool with_label = true) {
        GameObject* o = asleep("FPS");
        if (with_label) label = o->add_component<TextLabel>();
        HUDFPS* m = o->add_component<HUDFPS>();
        o->set_active(true);
        return *m;
    }
    TextLabel* label = nullptr;
};

TEST_F(FrameRateMeter, ThreeSecondsAtFortyGiveAMeanOfForty) {
    meter();
    frames(120, 1.f / 40.f);  // three one-second samples at 40 frames a second
    // This counts finished samples, not frames. It is static, so each test relies on it starting
    // from zero.
    EXPECT_EQ(HUDFPS::frame_counter, 3.0);
    EXPECT_NEAR(measured_frame_rate(), 40.0, 1e-6);
}

TEST_F(FrameRateMeter, NoSamplesWhilePausedAndTheSampleResumesAfter) {
    HUDFPS& m = meter();
    // Twenty frames are half of a one-second sample. The paused ones must neither add to it nor
    // discard it, so twenty more complete it.
    frames(20, 1.f / 40.f);
    engine.set_time_scale(0.f);
    frames(200, 1.f / 40.f);
    EXPECT_EQ(m.frames, 20.0);
    EXPECT_EQ(HUDFPS::frame_counter, 0.0);
    engine.set_time_scale(1.f);
    frames(20, 1.f / 40.f);
    EXPECT_EQ(HUDFPS::frame_counter, 1.0);
}

TEST_F(FrameRateMeter, SlowMotionStillMeasuresTheRealRate) {
    meter();
    engine.set_time_scale(0.3f);
    // A sample's length runs on game time, so each takes about 167 of these frames, while the rate
    // it records is that of real time.
    frames(400, 1.f / 50.f);  // 8 real s = 2.4 game s: two samples
    EXPECT_EQ(HUDFPS::frame_counter, 2.0);
    EXPECT_NEAR(measured_frame_rate(), 50.0, 1e-3);
}

TEST_F(FrameRateMeter, AZeroLengthFrameDropsItsSample) {
    HUDFPS& m = meter();
    frames(30, 1.f / 60.f);
    engine.tick(0.f);
    // A frame of no length has an infinite rate, and the finite rates added after it cannot bring
    // the sum back down.
    EXPECT_EQ(m.accum, std::numeric_limits<double>::infinity());
    // With the thirty before, these pass the sixty of a full sample, so the spoilt one ends here
    // and the next starts with a finite sum.
    frames(40, 1.f / 60.f);
    EXPECT_EQ(HUDFPS::frame_counter, 0.0);  // the infinite mean was not added
    frames(60, 1.f / 60.f);
    EXPECT_EQ(HUDFPS::frame_counter, 1.0);
    EXPECT_NEAR(measured_frame_rate(), 60.0, 1e-3);
}

// Callers must be ready for this value; the scenery rule below drops nothing for it.
TEST_F(FrameRateMeter, WithoutSamplesTheMeanIsNotANumber) { EXPECT_TRUE(std::isnan(measured_frame_rate())); }

TEST_F(FrameRateMeter, OutsideDevelopmentBuildsTheLabelIsOffButSamplingGoesOn) {
    meter();
    // Five frames more than one sample needs, so rounding in the summed frame times cannot leave
    // it unfinished.
    frames(45, 1.f / 40.f);
    EXPECT_FALSE(label->enabled());
    EXPECT_EQ(HUDFPS::frame_counter, 1.0);
}

TEST_F(FrameRateMeter, ADevelopmentBuildShowsTheRateInYellowBelowThirtyAndGreenOtherwise) {
    engine.settings().set("development_build", "true");
    meter();
    // A placeholder, so the text checked below must have been written by the meter.
    label->text = "-";
    // Sixteenths and thirty-seconds of a second add up exactly, so each run of frames ends right
    // on a sample's end.
    frames(16, 1.f / 16.f);
    EXPECT_EQ(label->text, "16.00 FPS");
    EXPECT_GT(label->color.r, 0.9f);
    EXPECT_GT(label->color.g, 0.9f);
    EXPECT_LT(label->color.b, 0.1f);
    frames(32, 1.f / 32.f);
    EXPECT_EQ(label->text, "32.00 FPS");
    EXPECT_EQ(label->color, Color(0.f, 1.f, 0.f, 1.f));
}

TEST_F(FrameRateMeter, ADevelopmentMeterWithoutLabelTakesItsFirstSampleFromOneFrame) {
    engine.settings().set("development_build", "true");
    meter(false);
    // One frame of 0.05 s is far short of a second, yet it closes the first sample here.
    frames(1, 1.f / 20.f);
    EXPECT_EQ(HUDFPS::frame_counter, 1.0);
    EXPECT_NEAR(measured_frame_rate(), 20.0, 1e-3);
}

struct SceneryCase {
    float stored;
    // Counted from list1 on: 2 means that list1 and list2 go while list3 and list4 stay.
    int dropped_groups;
};

class SceneryRule : public PresentationWorld, public ::testing::WithParamInterface<SceneryCase> {};

TEST_P(SceneryRule, SwitchesOffTheGroupsOfItsBand) {
    // The rate is stored before the level wakes, so the optimizer has it from its first frame.
    prefs().set_float(pref_keys::level_end_total_fps, GetParam().stored);
    GameObject* level = asleep("Level");
    auto* optimizer = level->add_component<level_optimizer>();
    std::vector<GameObject*> groups[4];
    for (int g = 0; g < 4; ++g)
        for (int i = 0; i < 2; ++i) groups[g].push_back(engine.create_object("Prop", level));
    for (GameObject* o : groups[0]) optimizer->list1.push_back(o);
    for (GameObject* o : groups[1]) optimizer->list2.push_back(o);
    for (GameObject* o : groups[2]) optimizer->list3.push_back(o);
    for (GameObject* o : groups[3]) optimizer->list4.push_back(o);
    level->set_active(true);
    frames(1);
    for (int g = 0; g < 4; ++g)
        for (GameObject* o : groups[g])
            EXPECT_EQ(o->active_self(), g >= GetParam().dropped_groups) << "group " << g + 1;
}

// From 28 up nothing goes, 27.9 costs one group, 20 costs two, and 15 or 0 all four. Exactly 22
// and 16 fall between two bands and cost nothing. NaN fails every comparison, so it costs nothing
// either.
INSTANTIATE_TEST_SUITE_P(Bands, SceneryRule,
                         ::testing::Values(SceneryCase{50.f, 0}, SceneryCase{30.f, 0}, SceneryCase{28.f, 0},
                                           SceneryCase{27.9f, 1}, SceneryCase{22.f, 0}, SceneryCase{20.f, 2},
                                           SceneryCase{16.f, 0}, SceneryCase{15.f, 4}, SceneryCase{0.f, 4},
                                           SceneryCase{std::nanf(""), 0}));

TEST(SceneryRuleBounds, AreStrict) {
    EXPECT_EQ(scenery_groups_to_drop(22.f), 0);
    EXPECT_EQ(scenery_groups_to_drop(16.f), 0);
    EXPECT_EQ(scenery_groups_to_drop(22.01f), 1);
    // Just either side of 22 the count steps from one to two, while 22 itself belongs to neither
    // band.
    EXPECT_EQ(scenery_groups_to_drop(21.99f), 2);
    EXPECT_EQ(scenery_groups_to_drop(std::numeric_limits<float>::infinity()), 0);
}

class SceneryThinning : public PresentationWorld {};

TEST_F(SceneryThinning, TheManagerActsOnlyWhenWiredAndNeverSwitchesBackOn) {
    // 25 lies in the band that costs one group, so list1 alone is enough to see the effect.
    prefs().set_float(pref_keys::level_end_total_fps, 25.f);
    GameObject* holder = engine.create_object("Manager");
    auto* manager = holder->add_component<Optimization_Manager>();
    GameObject* prop = engine.create_object("Prop");
    manager->list1.push_back(prop);
    frames(2);
    EXPECT_TRUE(prop->active_self());
    // Frames alone left the prop on; the rule runs when the method is called, here by its name.
    manager->call("ThisDeviceFPS");
    EXPECT_FALSE(prop->active_self());
    // A rate of 60 drops no group, but the method only switches off, so what an earlier call took
    // away stays away.
    prefs().set_float(pref_keys::level_end_total_fps, 60.f);
    manager->ThisDeviceFPS();
    EXPECT_FALSE(prop->active_self());
}

TEST_F(SceneryThinning, ASceneStartedWithoutTheBootSeesTheFirstRunRate) {
    GameObject* level = asleep("Level");
    auto* optimizer = level->add_component<level_optimizer>();
    GameObject* prop = engine.create_object("Prop", level);
    // A stored 0 would switch list4 off, so the prop staying on shows that a missing rate is not
    // taken as zero.
    optimizer->list4.push_back(prop);
    level->set_active(true);
    frames(1);
    EXPECT_TRUE(prop->active_self());
}

}  // namespace
}  // namespace velkaro::test
