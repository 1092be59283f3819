// The loading panel: the dots, the bar, the marker and the percentage while a
// scene loads behind it, the hold at "99%", and the hand-over.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "frontend/loading_text.hpp"
#include "platform/engine.hpp"
#include "platform/game_object.hpp"
#include "platform/scene_manager.hpp"
#include "platform/screen.hpp"

namespace velkaro::test {
namespace {

constexpr float frame = 1.f / 60.f;

class LoadingPanel : public ::testing::Test {
protected:
    void SetUp() override {
        engine.scenes().scan(std::filesystem::path(VELKARO_SOURCE_DIR) / "tests/frontend/fixtures/scenes");
        ASSERT_TRUE(engine.scenes().load("Menu"));
        panel_object = engine.find_any("Canvas/Loading");
        ASSERT_NE(panel_object, nullptr);
        panel_object->set_active(true);  // as the sender does before its message
        panel = panel_object->get_component<loading_text>();
        engine.tick(frame);
    }
    std::string percentage() const { return panel->percentage_loaded->text; }
    std::string dots() const { return panel->loading_string->text; }
    float bar() const { return panel->loading_bar->fill_amount; }
    float marker_x() const { return panel->bullet->local_position().x; }

    Engine engine{std::filesystem::path(VELKARO_SOURCE_DIR) / "tests/frontend/fixtures"};
    GameObject* panel_object = nullptr;
    loading_text* panel = nullptr;
};

TEST_F(LoadingPanel, ShownItHidesItsObjectsAndPutsTheMarkerAtTheLeftEnd) {
    EXPECT_FALSE(engine.find_any("Canvas/Buttons")->active_self());
    EXPECT_FALSE(panel->loaded);
    EXPECT_EQ(marker_x(), -640.f);
}

TEST_F(LoadingPanel, ProgressMovesTheBarTheMarkerAndThePercentage) {
    struct Case {
        float p;
        const char* text;
    };
    for (const Case c : {Case{0.f, "0%"}, Case{0.45f, "50%"}, Case{0.3f, "33%"}, Case{0.89f, "98%"}}) {
        SCOPED_TRACE(c.p);
        EXPECT_FALSE(panel->show_progress(c.p));
        EXPECT_EQ(percentage(), c.text);
        EXPECT_EQ(bar(), c.p);  // the raw progress: the bar reaches 0.9 at most while loading
        EXPECT_FLOAT_EQ(marker_x(), 1280.f * c.p - 640.f);
    }
    EXPECT_EQ(panel->counter, 0);
}

TEST_F(LoadingPanel, AReadySceneIsHeldFifteenFramesAtNinetyNine) {
    for (int held = 1; held <= 15; ++held) {
        EXPECT_FALSE(panel->show_progress(0.9f));
        EXPECT_EQ(percentage(), "99%");
        EXPECT_FLOAT_EQ(bar(), 0.98f);
        EXPECT_EQ(panel->counter, held);
    }
    EXPECT_TRUE(panel->show_progress(0.9f));
    EXPECT_TRUE(panel->loaded);
    EXPECT_EQ(bar(), 1.f);
    EXPECT_EQ(marker_x(), 640.f);
    EXPECT_EQ(percentage(), "99%");
}

TEST_F(LoadingPanel, TheDotsChangeEveryEightFramesUntilReleased) {
    // The panel has had one frame since it was shown.
    std::vector<std::string> seen;
    for (int f = 2; f <= 24; ++f) {
        engine.tick(frame);
        if (f % 8 == 0) seen.push_back(dots());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"..", "...", "."}));
    panel->loaded = true;
    for (int f = 0; f < 16; ++f) engine.tick(frame);
    EXPECT_EQ(dots(), ".");
}

// A frame of play with some wall time in it, for the loading thread.
void played_frame(Engine& engine) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    engine.tick(frame);
}

// Frames until `scene` is the running one, each frame's percentage noted.
std::vector<std::string> load_through(Engine& engine, loading_text& panel, const std::string& scene) {
    std::vector<std::string> shown;
    for (int f = 0; f < 600 && engine.scenes().active_name() != scene; ++f) {
        played_frame(engine);
        if (engine.scenes().active_name() != scene) shown.push_back(panel.percentage_loaded->text);
    }
    return shown;
}

TEST_F(LoadingPanel, TheSceneTakesOverAfterTheHoldEvenWithTimeStopped) {
    engine.time().time_scale = 0.f;  // the character selection leaves it at 0
    panel->start_loading("Track");
    const std::vector<std::string> shown = load_through(engine, *panel, "Track");
    ASSERT_EQ(engine.scenes().active_name(), "Track");
    EXPECT_NE(engine.find("Finish Line"), nullptr);
    EXPECT_EQ(engine.find("Canvas"), nullptr);
    // Percentages rise; then fifteen frames at "99%", and the next one hands over.
    int held = 0;
    int last = -1;
    for (const std::string& text : shown) {
        if (text == "99%") {
            ++held;
            continue;
        }
        EXPECT_EQ(held, 0) << "a percentage after the hold began";
        const int number = std::stoi(text);
        EXPECT_GE(number, last);
        last = number;
    }
    EXPECT_EQ(held, 15);
}

TEST_F(LoadingPanel, TheRunningSceneLoadsAfresh) {
    const Ref<GameObject> old_canvas(engine.find("Canvas"));
    panel->start_loading_loaded();
    for (int f = 0; f < 600 && old_canvas; ++f) played_frame(engine);
    EXPECT_FALSE(old_canvas);
    EXPECT_EQ(engine.scenes().active_name(), "Menu");
    GameObject* fresh = engine.find_any("Canvas/Loading");
    ASSERT_NE(fresh, nullptr);
    EXPECT_FALSE(fresh->active_self());
}

TEST_F(LoadingPanel, AnUnknownSceneLeavesTheRunningOne) {
    panel->start_loading("Nowhere");
    for (int f = 0; f < 30; ++f) played_frame(engine);
    EXPECT_EQ(engine.scenes().active_name(), "Menu");
    EXPECT_TRUE(panel_object->active_self());
}

}  // namespace
}  // namespace velkaro::test
