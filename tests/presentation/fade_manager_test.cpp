// The screen fade: half a second to dark, held there, four seconds to clear,
// on the game clock. Frames of 1/8 s keep the alpha steps exact.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/engine.hpp"
#include "platform/ui.hpp"
#include "presentation/fade_manager.hpp"

namespace velkaro {
namespace {

// At speed 2 a frame moves the alpha by 0.25, at speed 0.25 by 0.03125; both are exact in binary,
// so sums compare equal.
constexpr float kFrame = 0.125f;

class Fader : public ::testing::Test {
protected:
    Fader() : engine(std::filesystem::temp_directory_path()) {
        GameObject* screen = engine.create_object("Fader");
        // The object sleeps while it is put together, so fadeImage is set before the fader's first
        // frame.
        screen->set_active(false);
        overlay = screen->add_component<Image>();
        overlay->color = {0.2f, 0.3f, 0.4f, 0.f};
        fader = screen->add_component<FadeManager>();
        fader->fadeImage = overlay;
        screen->set_active(true);
        engine.tick(kFrame);
    }
    void run(float seconds) {
        // Adding a half rounds to the nearest frame: 3.875 s is 31 frames.
        for (int i = 0; i < int(seconds / kFrame + 0.5f); ++i) engine.tick(kFrame);
    }
    float alpha() const { return overlay->color.a; }

    Engine engine;
    Image* overlay;
    FadeManager* fader;
};

TEST_F(Fader, DarkeningTakesHalfASecondAndThenHolds) {
    fader->FadeIn();
    run(0.375f);
    EXPECT_FLOAT_EQ(alpha(), 0.75f);
    run(0.125f);
    EXPECT_EQ(alpha(), 1.f);
    run(10.f);
    EXPECT_EQ(alpha(), 1.f);
    EXPECT_TRUE(fader->is_fade_in);
    EXPECT_FALSE(fader->is_fade_out);
}

TEST_F(Fader, ClearingFromDarkTakesFourSecondsWhateverTheSpeedWas) {
    fader->FadeIn();
    run(3.f);
    fader->FadeOut();
    // The call itself leaves the speed at 2; the slower 0.25 is there once frames have run. After
    // 31 frames 0.03125 of alpha is left, which the last frame removes.
    EXPECT_EQ(fader->speed, 2.f);
    run(3.875f);
    EXPECT_GT(alpha(), 0.f);
    EXPECT_EQ(fader->speed, 0.25f);
    run(0.125f);
    EXPECT_EQ(alpha(), 0.f);
    run(2.f);
    EXPECT_EQ(alpha(), 0.f);
}

TEST_F(Fader, DarkAtOnceThenClearAfterFourSecondsWithNoFlagLeft) {
    fader->Fade_In_Out();
    // The overlay is dark before any frame has run.
    EXPECT_EQ(alpha(), 1.f);
    EXPECT_TRUE(fader->is_changed);
    run(3.875f);
    EXPECT_GT(alpha(), 0.f);
    run(0.125f);
    EXPECT_EQ(alpha(), 0.f);
    EXPECT_FALSE(fader->is_changed);
    EXPECT_FALSE(fader->is_fade_out);
    EXPECT_FALSE(fader->is_fade_in);
}

TEST_F(Fader, APauseHoldsTheFade) {
    fader->FadeIn();
    run(0.25f);
    // Two frames have brought the alpha to 0.5; the 24 frames at time scale zero must add nothing.
    engine.set_time_scale(0.f);
    run(3.f);
    EXPECT_FLOAT_EQ(alpha(), 0.5f);
    engine.set_time_scale(1.f);
    run(0.25f);
    EXPECT_EQ(alpha(), 1.f);
}

TEST_F(Fader, TheOpeningRevealClearsWhileTheClockStandsButAPausedFadeOutDoesNot) {
    // With the game clock stopped this fade runs on real time: 2 s at 0.25 a second leaves 0.5.
    engine.set_time_scale(0.f);
    fader->Fade_In_Out();
    run(2.f);
    EXPECT_FLOAT_EQ(alpha(), 0.5f);
    run(2.f);
    EXPECT_EQ(alpha(), 0.f);
    EXPECT_FALSE(fader->is_changed);

    engine.set_time_scale(1.f);
    fader->FadeIn();
    run(0.5f);
    fader->FadeOut();
    engine.set_time_scale(0.f);
    run(2.f);
    EXPECT_EQ(alpha(), 1.f);
}

TEST_F(Fader, OnlyTheOverlaysAlphaChanges) {
    fader->FadeIn();
    run(1.f);
    fader->FadeOut();
    run(2.f);
    EXPECT_FLOAT_EQ(overlay->color.r, 0.2f);
    EXPECT_FLOAT_EQ(overlay->color.g, 0.3f);
    EXPECT_FLOAT_EQ(overlay->color.b, 0.4f);
}

TEST_F(Fader, DarkeningAgainWhileClearingTurnsBack) {
    fader->FadeIn();
    run(0.5f);
    fader->FadeOut();
    run(1.f);
    // One second of clearing took 0.25 off. FadeIn has to bring back speed 2, or the single frame
    // below would reach only 0.78125.
    EXPECT_FLOAT_EQ(alpha(), 0.75f);
    fader->FadeIn();
    run(0.125f);
    EXPECT_EQ(alpha(), 1.f);
    EXPECT_FALSE(fader->is_fade_out);
}

}  // namespace
}  // namespace velkaro
