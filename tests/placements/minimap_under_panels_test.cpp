// The cities' minimap is part of the HUD over the world: every panel that
// takes the screen (pause, results, the store, the dialogs, the loading
// screen) covers it as it covers the rest, so the map is dimmed away with
// the world and comes back when the panel goes.
#include <gtest/gtest.h>

#include <string>

#include "platform/ui.hpp"
#include "support/game_scenes.hpp"

namespace velkaro::test {
namespace {

class MinimapUnderPanels : public GameScenes, public ::testing::WithParamInterface<std::string> {};

TEST_P(MinimapUnderPanels, EveryPanelThatTakesTheScreenCoversTheMap) {
    ASSERT_TRUE(engine.scenes().load(GetParam()));
    run(0.1f);
    GameObject* canvas = engine.find_any("Canvas");
    GameObject* map = engine.find_any("Canvas/MiniMap");
    ASSERT_NE(canvas, nullptr);
    ASSERT_NE(map, nullptr);
    int panels = 0;
    for (const auto& child : canvas->children()) {
        if (!child->get_component<ModalPanel>()) continue;
        ++panels;
        const bool was_shown = child->active_self();
        child->set_active(true);
        EXPECT_EQ(modal_over(*map), child.get()) << child->name() << " leaves the map drawn over it";
        child->set_active(was_shown);
    }
    EXPECT_GE(panels, 8) << "pause, results, store, dialogs and loading";
    for (const auto& child : canvas->children())
        if (child->get_component<ModalPanel>()) child->set_active(false);
    EXPECT_EQ(modal_over(*map), nullptr) << "with no panel up the map shows";
}

INSTANTIATE_TEST_SUITE_P(Cities, MinimapUnderPanels, ::testing::Values("2", "3"),
                         [](const auto& scene) { return "scene_" + scene.param; });

}  // namespace
}  // namespace velkaro::test
