// The cities' minimap and the taxi's fare prompt are part of the HUD over
// the world: every panel that takes the screen (pause, results, the store,
// the dialogs, the loading screen) covers them as it covers the rest, so
// they are dimmed away with the world and come back when the panel goes.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "platform/ui.hpp"
#include "support/game_scenes.hpp"

namespace velkaro::test {
namespace {

struct City {
    std::string scene;
    std::string hud_part;
};

void PrintTo(const City& city, std::ostream* out) { *out << "scene " << city.scene << ", " << city.hud_part; }

class CityHudUnderPanels : public GameScenes, public ::testing::WithParamInterface<City> {};

TEST_P(CityHudUnderPanels, EveryPanelThatTakesTheScreenCoversIt) {
    ASSERT_TRUE(engine.scenes().load(GetParam().scene));
    run(0.1f);
    GameObject* canvas = engine.find_any("Canvas");
    GameObject* part = engine.find_any("Canvas/" + GetParam().hud_part);
    ASSERT_NE(canvas, nullptr);
    ASSERT_NE(part, nullptr);
    int panels = 0;
    for (const auto& child : canvas->children()) {
        if (!child->get_component<ModalPanel>()) continue;
        ++panels;
        const bool was_shown = child->active_self();
        child->set_active(true);
        EXPECT_EQ(modal_over(*part), child.get()) << child->name() << " leaves " << part->name() << " drawn over it";
        child->set_active(was_shown);
    }
    EXPECT_GE(panels, 8) << "pause, results, store, dialogs and loading";
    for (const auto& child : canvas->children())
        if (child->get_component<ModalPanel>()) child->set_active(false);
    EXPECT_EQ(modal_over(*part), nullptr) << "with no panel up it shows";
}

INSTANTIATE_TEST_SUITE_P(Cities, CityHudUnderPanels,
                         ::testing::Values(City{"2", "MiniMap"}, City{"3", "MiniMap"}, City{"3", "Fare Prompt"}),
                         [](const auto& city) {
                             std::string name = "scene_" + city.param.scene + "_" + city.param.hud_part;
                             name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
                             return name;
                         });

}  // namespace
}  // namespace velkaro::test
