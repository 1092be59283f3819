// Depth of field goes off for the scene once its frames cannot afford it, and
// only then.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/log.hpp"
#include "platform/render/depth_of_field_budget.hpp"

namespace velkaro::render {
namespace {

constexpr double budget = 1.0 / 60.0;

// Feeds `count` frames of `ms` each.
void play(DepthOfFieldBudget& b, int count, double ms) {
    for (int i = 0; i < count; ++i) b.note_frame(ms / 1000.0, budget);
}

int lines_saying_off(const std::vector<std::string>& lines) {
    return int(std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("depth of field off for this scene") != std::string::npos;
    }));
}

struct FrameRun {
    const char* what;
    double usual_ms;  // most frames
    int slow_every;   // one frame in this many is slow (0: none)
    double slow_ms;
    bool stays_on;
};

TEST(DepthOfFieldBudget, JudgesByTheShareOfFramesOverBudget) {
    const FrameRun runs[] = {
        {"every frame fast", 9.0, 0, 0, true},
        {"every frame just inside", 16.5, 0, 0, true},
        {"a frame held to the refresh a hair over", 17.0, 0, 0, true},
        {"every frame slow", 22.0, 0, 0, false},
        {"one frame in ten slow", 12.0, 10, 24.0, false},
        {"one frame in forty slow", 12.0, 40, 24.0, true},
    };
    for (const FrameRun& run : runs) {
        DepthOfFieldBudget b;
        b.restart();
        for (int i = 0; i < 60 * 6; ++i) {
            const bool slow = run.slow_every > 0 && i % run.slow_every == 0;
            play(b, 1, slow ? run.slow_ms : run.usual_ms);
        }
        EXPECT_EQ(b.allows(), run.stays_on) << run.what;
    }
}

TEST(DepthOfFieldBudget, ALoneSpikeOrTheSceneLoadingDoesNotTurnItOff) {
    DepthOfFieldBudget b;
    play(b, 1, 900.0);  // the scene's first frame, loading
    play(b, 20, 40.0);  // its first frames, warming up
    play(b, 100, 10.0);
    play(b, 1, 250.0);  // a hitch
    play(b, 600, 10.0);
    EXPECT_TRUE(b.allows());
    EXPECT_FALSE(b.gave_up());
}

TEST(DepthOfFieldBudget, OnceOffItStaysOffForTheSceneAndSaysSoOnce) {
    take_log_lines();
    DepthOfFieldBudget b;
    play(b, 30 + 130, 25.0);
    ASSERT_FALSE(b.allows());
    play(b, 60 * 20, 5.0);  // the frames come back fast without it
    EXPECT_FALSE(b.allows());
    EXPECT_EQ(lines_saying_off(take_log_lines()), 1);

    b.restart();  // the next scene
    EXPECT_TRUE(b.allows());
}

TEST(DepthOfFieldBudget, TheSettingHoldsItOnOrOff) {
    EXPECT_EQ(depth_of_field_choice("on"), DepthOfFieldChoice::on);
    EXPECT_EQ(depth_of_field_choice("off"), DepthOfFieldChoice::off);
    EXPECT_EQ(depth_of_field_choice(""), DepthOfFieldChoice::automatic);
    EXPECT_EQ(depth_of_field_choice("fast"), DepthOfFieldChoice::automatic);

    DepthOfFieldBudget held_on;
    held_on.set_choice(DepthOfFieldChoice::on);
    play(held_on, 600, 30.0);
    EXPECT_TRUE(held_on.allows());
    held_on.set_choice(DepthOfFieldChoice::automatic);
    EXPECT_TRUE(held_on.allows()) << "frames held on are not judged";

    DepthOfFieldBudget held_off;
    held_off.set_choice(DepthOfFieldChoice::off);
    play(held_off, 10, 1.0);
    EXPECT_FALSE(held_off.allows());
}

}  // namespace
}  // namespace velkaro::render
