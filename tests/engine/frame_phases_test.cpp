// Frame phases: time goes to the phase that is running, a phase entered
// inside another pauses the outer one, and the figures shown are those of
// the last whole second. Sleeps give each phase at least a known time;
// nothing here asks how fast anything is.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/frame_phases.hpp"

namespace velkaro {
namespace {

using namespace std::chrono_literals;

// The times are kept in an array indexed by the number of the phase.
double ms_of(const FramePhases::Second& s, FramePhase p) { return s.ms[static_cast<int>(p)]; }

class FramePhasesTest : public ::testing::Test {
protected:
    // frame_phases() hands out one shared object, so it is reset before and after each test.
    // Otherwise times, or an overlay left on, would leak into the next one.
    void SetUp() override { frame_phases() = FramePhases(); }
    void TearDown() override { frame_phases() = FramePhases(); }
};

TEST_F(FramePhasesTest, NothingIsShownBeforeAWholeSecond) {
    FramePhases& phases = frame_phases();
    // One frame closes at once, far short of a second, so the figures stay at zero and the report
    // is a single placeholder line.
    phases.end_frame();
    EXPECT_EQ(phases.last_second().frames, 0);
    ASSERT_EQ(phases.report().size(), 1u);
    EXPECT_EQ(phases.report()[0], "frame: no whole second measured yet");
}

TEST_F(FramePhasesTest, EachPhaseGetsItsOwnTimeAndANestedOnePausesTheOuter) {
    FramePhases& phases = frame_phases();
    phases.mark_start();
    const auto began = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point first_frame_ended;
    int frames = 0;
    // Frames are run until the first whole second closes and its figures appear, which is when the
    // frame count stops being 0.
    while (phases.last_second().frames == 0) {
        {
            FramePhases::Scope scripts(FramePhase::scripts);
            std::this_thread::sleep_for(2ms);
            {
                // Opened while scripts is running, so these 4 ms go to animation and scripts gets
                // no share of them. Its closing brace hands the time back to scripts.
                FramePhases::Scope animation(FramePhase::animation);
                std::this_thread::sleep_for(4ms);
            }
            // Also nested in scripts, and it lasts to the end of the outer block, where it closes
            // before scripts does. That leaves scripts just its own 2 ms of sleep.
            FramePhases::Scope physics(FramePhase::physics);
            std::this_thread::sleep_for(6ms);
        }
        phases.end_frame();
        if (++frames == 1) first_frame_ended = std::chrono::steady_clock::now();
        // Ends the test if no second ever closes, instead of looping for ever.
        ASSERT_LT(std::chrono::steady_clock::now() - began, 5s) << "a second of frames never closed";
    }
    const FramePhases::Second& s = phases.last_second();
    EXPECT_EQ(s.frames, frames);
    EXPECT_GE(ms_of(s, FramePhase::scripts), 2.0);
    EXPECT_GE(ms_of(s, FramePhase::animation), 4.0);
    EXPECT_GE(ms_of(s, FramePhase::physics), 6.0);
    // Phases that were never entered stay at exactly zero, so no time is spilled into them.
    EXPECT_EQ(ms_of(s, FramePhase::drawing_3d), 0.0);
    EXPECT_EQ(ms_of(s, FramePhase::waiting), 0.0);
    double sum = 0;
    for (double ms : s.ms) sum += ms;
    EXPECT_NEAR(sum, s.frame_ms, 0.01) << "every moment of a frame goes to exactly one phase";
    EXPECT_GE(phases.first_frame_seconds(), 0.012) << "the first frame slept this long";
    EXPECT_LE(phases.first_frame_seconds(), std::chrono::duration<double>(first_frame_ended - began).count())
        << "the first frame, not a later one";

    const auto lines = phases.report();
    // One line for each phase, and a last one with the number of frames.
    ASSERT_EQ(lines.size(), size_t(frame_phase_count + 1));
    EXPECT_EQ(lines[0].rfind("scripts", 0), 0u) << lines[0];
    EXPECT_NE(lines.back().find("frames in the last second"), std::string::npos) << lines.back();
}

TEST_F(FramePhasesTest, TheOverlayIsHiddenUntilAsked) {
    FramePhases& phases = frame_phases();
    EXPECT_FALSE(phases.overlay_shown());
    phases.show_overlay(true);
    EXPECT_TRUE(phases.overlay_shown());
}

}  // namespace
}  // namespace velkaro
