// Interface motions: slides, fades and pops, in play, in slow motion and on a
// paused screen, with their follow-ups and the sound pop.
#include <gtest/gtest.h>

#include "platform/accessibility.hpp"
#include "platform/audio_source.hpp"
#include "platform/ui.hpp"
#include "presentation/curve_fadeout.hpp"
#include "presentation/curve_move.hpp"
#include "presentation/popup_scaling.hpp"
#include "presentation/slow_motion.hpp"
#include "presentation_world.hpp"
#include "state/game_manager1.hpp"

namespace velkaro::test {
namespace {

// The panel sleeps so that a test can add a motion and set its fields before waking it, which is
// when a showing begins. The follow-up is a separate root object, awake from the start: seeing it
// inactive later shows that a motion hid it, and its own flag does not hang on the panel's.
class PanelMotion : public PresentationWorld {
protected:
    GameObject* panel = asleep("Pause Panel");
    GameObject* follow_up = engine.create_object("Buttons");
};

TEST_F(PanelMotion, APausePanelSlidesInWhileTheGameIsPaused) {
    panel->set_local_position({10.f, 20.f, 0.f});
    auto* slide = panel->add_component<curveMove>();
    slide->next_obj.push_back(follow_up);
    // At time scale 0 the scaled frame time is zero, so the slide moves only if it takes its fixed
    // step for a paused game.
    engine.set_time_scale(0.f);
    panel->set_active(true);
    frames(1);
    EXPECT_LT(panel->local_position().x, -150.f);  // shown from its offset
    EXPECT_FALSE(follow_up->active_self());
    frames(15);  // 16 paused steps of 0.025: t = 0.4
    EXPECT_TRUE(follow_up->active_self());
    // 41 × 0.025 = 1.025, just past 1, so the panel must sit exactly at its place and not merely
    // close to it.
    frames(25);  // 41 steps: past the end
    EXPECT_EQ(panel->local_position(), Vec3(10.f, 20.f, 0.f));
}

TEST_F(PanelMotion, InPlayTheSlideFollowsItsSpeedAndTellsTheInterfaceOnce) {
    auto* slide = panel->add_component<curveMove>();
    slide->speed = 2.f;
    slide->effect_completed_msg = true;
    panel->set_active(true);
    // 12 frames of 1/60 s at speed 2 give 0.4, the same point at which the paused slide shows its
    // follow-ups; the once flag marks that it has been passed.
    frames(12);  // 0.2 s at speed 2: t = 0.4
    EXPECT_NEAR(slide->incrementStep, 0.4f, 1e-4f);
    EXPECT_TRUE(slide->once);
    frames(30);
    EXPECT_NEAR(glm::length(panel->local_position()), 0.f, 1e-3f);
}

TEST_F(PanelMotion, ShowingAgainStartsFromTheOffsetAndHidesTheFollowUps) {
    auto* slide = panel->add_component<curveMove>();
    slide->quickSlideDistance = {0.f, -100.f, 0.f};
    slide->next_obj.push_back(follow_up);
    panel->set_active(true);
    run_for(1.5f);
    ASSERT_NEAR(glm::length(panel->local_position()), 0.f, 1e-3f);
    ASSERT_TRUE(follow_up->active_self());
    panel->set_active(false);
    // No frame runs between this line and the checks, so waking itself must put the panel at its
    // offset, hide the follow-ups and clear the once flag. Left set, that flag would tell of the
    // earlier showing.
    panel->set_active(true);
    EXPECT_EQ(panel->local_position(), Vec3(0.f, -100.f, 0.f));
    EXPECT_FALSE(follow_up->active_self());
    EXPECT_FALSE(slide->once);
}

TEST_F(PanelMotion, TheSlideOffsetIsInThePanelsOwnAxes) {
    // A quarter turn about z carries the panel's own x axis onto its parent's y axis, so an offset
    // along x has to appear in local_position().y.
    panel->set_local_rotation(quat_from_euler_degrees({0.f, 0.f, 90.f}));
    panel->add_component<curveMove>();
    engine.set_time_scale(0.f);
    panel->set_active(true);
    frames(1);
    EXPECT_NEAR(panel->local_position().x, 0.f, 1e-3f);
    EXPECT_GT(std::abs(panel->local_position().y), 180.f);
}

TEST_F(PanelMotion, TheDisablingSlideSwitchesItselfOffAtItsRestingPlace) {
    panel->set_local_position({5.f, 0.f, 0.f});
    panel->add_component<curve_move_disable>();
    panel->set_active(true);
    run_for(1.2f);
    EXPECT_FALSE(panel->active_self());
    // The panel must be back at rest when it switches off, or its next showing could take a wrong
    // place for the resting one.
    EXPECT_EQ(panel->local_position(), Vec3(5.f, 0.f, 0.f));
}

TEST_F(PanelMotion, AnImageFadeUsesTheFixedStepInSlowMotion) {
    auto* image = panel->add_component<Image>();
    image->color = {0.2f, 0.4f, 0.6f, 1.f};
    auto* fade_in = panel->add_component<curve_fadeout_image>();
    fade_in->next_obj.push_back(follow_up);
    engine.set_time_scale(0.3f);
    panel->set_active(true);
    frames(1);
    // A first showing starts from half opacity, and the tolerance leaves room for the one step
    // already taken.
    EXPECT_NEAR(image->color.a, 0.5f, 0.05f);
    EXPECT_TRUE(follow_up->active_self());  // the first showing leaves the follow-ups alone
    frames(9);
    // 10 frames of the fixed 0.03 plus 0.3 × 1/60 × speed 1 each.
    EXPECT_NEAR(fade_in->incrementStep, 10 * (0.03f + 0.3f / 60.f), 1e-4f);
    frames(20);
    EXPECT_FLOAT_EQ(image->color.a, 1.f);
    // Only the alpha may change; the colour set on the image has to survive the fade.
    EXPECT_EQ(Vec3(image->color), Vec3(0.2f, 0.4f, 0.6f));
}

// A modal panel draws its dim without an image: the fade works on the dim,
// briefly, on the paused screen a pause panel stands over.
TEST_F(PanelMotion, AModalPanelsDimFadesInBrieflyWhilePaused) {
    auto* modal = panel->add_component<ModalPanel>();
    modal->dim = {0.02f, 0.04f, 0.07f, 0.66f};
    auto* fade_in = panel->add_component<curve_fadeout_image>();
    fade_in->initial_offset = 0.f;
    // The fade ends at the dim's own 0.66 rather than at 1, so the scene behind the panel stays
    // visible.
    fade_in->final_offset = 0.66f;
    engine.set_time_scale(0.f);
    panel->set_active(true);
    frames(1);
    EXPECT_LT(modal->dim.a, 0.3f);
    // With the first frame this is 13/60 s, by which time most of the fade must be done although
    // game time stands still.
    frames(12);  // about 0.2 s
    EXPECT_GT(modal->dim.a, 0.6f);
    frames(30);
    EXPECT_FLOAT_EQ(modal->dim.a, 0.66f);
    EXPECT_EQ(Vec3(modal->dim), Vec3(0.02f, 0.04f, 0.07f));
}

TEST_F(PanelMotion, AnImageFadeCanSwitchItselfOffAndThenShowsItsFollowUps) {
    panel->add_component<Image>();
    auto* fade_in = panel->add_component<curve_fadeout_image>();
    fade_in->should_disable = true;
    fade_in->next_obj.push_back(follow_up);
    panel->set_active(true);
    // This uses up the first showing, which leaves the follow-ups alone; only from the second on
    // are they hidden and then shown at the end.
    frames(1);
    panel->set_active(false);  // a later showing hides the follow-ups
    panel->set_active(true);
    EXPECT_FALSE(follow_up->active_self());
    run_for(1.2f);
    EXPECT_FALSE(panel->active_self());
    EXPECT_TRUE(follow_up->active_self());
}

TEST_F(PanelMotion, ARawImageFadesFromHalfAtTheStartAndAtOnceLater) {
    auto* raw = panel->add_component<RawImage>();
    raw->color = {1.f, 1.f, 1.f, 1.f};
    panel->add_component<curve_fadeout>();
    panel->set_active(true);
    frames(1);
    EXPECT_NEAR(raw->color.a, 0.5f, 0.02f);
    run_for(1.1f);
    EXPECT_FLOAT_EQ(raw->color.a, 1.f);
    panel->set_active(false);
    panel->set_active(true);
    // The alpha drops to 0 within set_active, before a frame runs, so the old opaque picture never
    // flashes up.
    EXPECT_FLOAT_EQ(raw->color.a, 0.f);
    frames(2);
    EXPECT_FLOAT_EQ(raw->color.a, 1.f);  // aimed far past opaque, never beyond it
}

// Reduced motion: whatever the motion, the panel is where it rests from its
// first frame shown, and what follows it shows as at the motion's end.
TEST_F(PanelMotion, WithReducedMotionNoPanelMoves) {
    accessibility().reduced_motion = true;
    // Hidden by hand, so that finding it active later proves the slide showed it.
    follow_up->set_active(false);
    panel->set_local_position({10.f, 20.f, 0.f});
    auto* slide = panel->add_component<curveMove>();
    slide->next_obj.push_back(follow_up);
    GameObject* card = asleep("Card");
    auto* pop = card->add_component<popup_scaling>();
    // Motions step differently in play and on a paused screen, so reduced motion is tried on both
    // paths.
    for (const float time_scale : {1.f, 0.f}) {
        engine.set_time_scale(time_scale);
        panel->set_active(true);
        card->set_active(true);
        for (int frame = 0; frame < 3; ++frame) {
            // Each of the three frames is checked, since a motion that only ended early would
            // still pass a check on the last one.
            frames(1);
            EXPECT_NEAR(glm::distance(panel->local_position(), Vec3(10.f, 20.f, 0.f)), 0.f, 1e-4f)
                << "time scale " << time_scale;
            EXPECT_NEAR(card->local_scale().x, pop->final_scale_factor, 1e-4f) << "time scale " << time_scale;
        }
        EXPECT_TRUE(follow_up->active_self());
        panel->set_active(false);
        card->set_active(false);
    }
}

TEST_F(PanelMotion, WithReducedMotionTheFinishHasNoSlowMotion) {
    accessibility().reduced_motion = true;
    auto* slow = asleep("Slow Motion")->add_component<SlowMotion>();
    slow->object().set_active(true);
    slow->StartSlowMo(5.f);
    frames(2);
    EXPECT_FLOAT_EQ(engine.time().time_scale, 1.f);
    // The setting changes on a component that is already awake, so it must be read when the slow
    // motion is asked for or later, not kept from start-up.
    accessibility().reduced_motion = false;
    slow->StartSlowMo(5.f);
    frames(1);
    EXPECT_LT(engine.time().time_scale, 1.f) << "without it the finish slows";
}

// Adds the pop that waits on a sound to the panel and follow-up of the slides' fixture.
class Pop : public PanelMotion {
protected:
    // The panel is still asleep on return and hit_sound is not set, so a test can add an audio
    // source and a clip before waking it.
    PopMotion* pop_with_sound() {
        auto* pop = panel->add_component<popup_scaling>();
        pop->is_sound_depended = true;
        pop->next_obj.push_back(follow_up);
        pop->sound_end_effect = engine.assets().template_named("env_nitro");
        return pop;
    }
};

TEST_F(Pop, APausedPopScalesUpInAboutThirtyFourFrames) {
    auto* pop = panel->add_component<popup_scaling>();
    pop->next_obj.push_back(follow_up);
    engine.set_time_scale(0.f);
    panel->set_active(true);
    frames(1);
    EXPECT_LT(panel->local_scale().x, 0.1f);
    // 33 frames are still too few and 35 are enough, which brackets the end of the pop.
    frames(32);
    EXPECT_FALSE(follow_up->active_self());
    frames(2);
    EXPECT_EQ(panel->local_scale(), Vec3(1.f));
    EXPECT_TRUE(follow_up->active_self());
}

TEST_F(Pop, WithSoundOffThePopEndsAtOnceAndTheFollowUpsShowNextFrame) {
    // The volume is static, shared by the whole program, so each sound test sets it before the
    // panel wakes.
    GameManager1::sound_volume = 0.f;
    auto* pop = pop_with_sound();
    panel->set_active(true);
    frames(1);
    // The pop clears this flag itself when the end effect is due, so the tests read it as the sign
    // of that moment.
    EXPECT_FALSE(pop->is_sound_depended);  // the end effect's moment came at once
    EXPECT_FALSE(follow_up->active_self());
    frames(1);
    EXPECT_TRUE(follow_up->active_self());
}

TEST_F(Pop, WithSoundOnThePopLastsAsLongAsItsClip) {
    GameManager1::sound_volume = 1.f;
    auto* pop = pop_with_sound();
    auto* source = panel->add_component<AudioSource>();
    pop->hit_sound = engine.assets().audio_clip("panel_pop");
    // The frame count below is taken from the clip's length, so a missing or empty clip has to
    // stop the test here.
    ASSERT_TRUE(pop->hit_sound && pop->hit_sound->length() > 0.f);
    panel->set_active(true);
    frames(1);
    EXPECT_EQ(pop->sound_player.get(), source);
    EXPECT_FLOAT_EQ(pop->sound_time, pop->hit_sound->length());
    EXPECT_TRUE(source->is_playing());
    // The end effect is due at 0.3 of the clip. For a clip of 1 s that is 18 frames: the flag must
    // still be set after 1 + 16 = 17 and be cleared by 20.
    const int frames_to_pop = int(0.3f * pop->sound_time * 60.f);
    frames(frames_to_pop - 2);
    EXPECT_TRUE(pop->is_sound_depended);
    frames(3);
    EXPECT_FALSE(pop->is_sound_depended);
}

TEST_F(Pop, TheDisablingPopShowsItsFollowUpsHalfWayUnlessTheSoundPopCameFirst) {
    auto* pop = panel->add_component<popup_scaling_disable>();
    pop->next_obj.push_back(follow_up);
    panel->set_active(true);
    frames(29);  // t = 29/60 after the start's frame
    EXPECT_FALSE(follow_up->active_self());
    // 31 frames in all, just beyond half a second.
    frames(2);
    EXPECT_TRUE(follow_up->active_self());

    GameManager1::sound_volume = 0.f;
    // The flag is set again for a second showing, in which the sound pop comes first. The
    // follow-ups shown above must be hidden again and stay so past the half-way point, even though
    // once is set.
    pop->is_sound_depended = true;
    panel->set_active(false);
    panel->set_active(true);
    run_for(1.f);
    EXPECT_FALSE(follow_up->active_self());
    EXPECT_TRUE(pop->once);
}

}  // namespace
}  // namespace velkaro::test
