// The showroom's depth of field in the window: it goes off for the rest of
// the scene once the frames cannot afford it, unless the setting holds it on.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/accessibility.hpp"
#include "platform/component.hpp"
#include "platform/log.hpp"
#include "platform/reflection.hpp"
#include "platform/render/windowed_game.hpp"
#include "support/game_scenes.hpp"

namespace velkaro {
namespace {

// Holds each frame's updates for `frame_ms`.
class SlowFrames final : public Component {
public:
    int frame_ms = 0;
    void on_update() override { std::this_thread::sleep_for(std::chrono::milliseconds(frame_ms)); }
    static void describe(Description<SlowFrames>&) {}
};
VELKARO_TEST_COMPONENT(SlowFrames);

class DepthOfFieldBudgetWindow : public test::GameScenes {
protected:
    // Frames of the main menu, each held `frame_ms` longer; the passes
    // over the whole window (the blur's composite) of the last one.
    int window_passes_after(render::WindowedGame& game, int frames, int frame_ms) {
        GameObject* holder = engine.find("Slow Frames");
        if (!holder) holder = engine.create_object("Slow Frames");
        SlowFrames* slow = holder->get_component<SlowFrames>();
        if (!slow) slow = holder->add_component<SlowFrames>();
        slow->frame_ms = frame_ms;
        for (int i = 0; i < frames; ++i) game.step(kStep);
        return game.renderer().stats().window_passes;
    }
};

bool said_off(const std::vector<std::string>& lines) {
    return std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("depth of field off for this scene") != std::string::npos;
    });
}

TEST_F(DepthOfFieldBudgetWindow, SlowFramesTurnTheShowroomBlurOffForTheScene) {
    auto game = render::WindowedGame::open(engine);
    if (!game) GTEST_SKIP() << "no display to open a window on; run under xvfb-run";
    game->scene_renderer().set_keeps_frames(false);  // as in plain play
    ASSERT_TRUE(engine.scenes().load("main_menu"));
    take_log_lines();
    // How fast frames keep it on is the budget's own test: a shared machine's frames are not steady here.
    EXPECT_EQ(window_passes_after(*game, 5, 0), 1) << "drawn at first";
    EXPECT_EQ(window_passes_after(*game, 130, 25), 0) << "frames over budget turn it off";
    EXPECT_TRUE(said_off(take_log_lines()));
    EXPECT_EQ(window_passes_after(*game, 60, 0), 0) << "it stays off when the frames are fast again";

    ASSERT_TRUE(engine.scenes().load("preloading"));
    window_passes_after(*game, 2, 0);
    ASSERT_TRUE(engine.scenes().load("main_menu"));
    EXPECT_EQ(window_passes_after(*game, 5, 0), 1) << "back in the showroom it is judged afresh";
}

TEST_F(DepthOfFieldBudgetWindow, HeldOnItStaysAndReducedMotionStillTurnsItOff) {
    engine.settings().set("depth_of_field", "on");
    auto game = render::WindowedGame::open(engine);
    if (!game) GTEST_SKIP() << "no display to open a window on; run under xvfb-run";
    game->scene_renderer().set_keeps_frames(false);
    ASSERT_TRUE(engine.scenes().load("main_menu"));
    EXPECT_EQ(window_passes_after(*game, 100, 25), 1);

    accessibility().reduced_motion = true;
    EXPECT_EQ(window_passes_after(*game, 2, 0), 0);
    accessibility().reduced_motion = false;
}

}  // namespace
}  // namespace velkaro
