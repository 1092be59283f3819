// What a new player clicks in the window of the real scenes: the tip's OK,
// before the race and during it, in the level race and in the city.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/collision/physics_system.hpp"
#include "platform/engine.hpp"
#include "platform/render/widget_layout.hpp"
#include "platform/render/windowed_game.hpp"
#include "platform/scene_manager.hpp"
#include "platform/settings.hpp"
#include "platform/store/prefs.hpp"
#include "scene/game_manager.hpp"
#include "support/game_scenes.hpp"
#include "support/mouse_clicks.hpp"

namespace velkaro {
namespace {

class NewPlayerClicks : public test::GameScenes, public ::testing::WithParamInterface<const char*> {
protected:
    NewPlayerClicks() { GameManager::level_no = 1; }
    std::optional<glm::ivec2> centre_of(GameObject* target) {
        for (const render::LaidOutWidget& w : render::lay_out_widgets(engine.roots(), {1280, 720}))
            if (w.object == target) return glm::ivec2(w.rect.center());
        return std::nullopt;
    }
};

TEST_P(NewPlayerClicks, TheTipsOkPutsTheTipAway) {
    auto game = render::WindowedGame::open(engine);
    if (!game) GTEST_SKIP() << "no display to open a window on; run under xvfb-run";
    ASSERT_TRUE(engine.scenes().load(GetParam()));
    run(*game, 0.5f);
    GameObject* tip = engine.find("Canvas/Tip");
    ASSERT_NE(tip, nullptr) << "a first run shows the tip";
    // The level race opens on its start panel, which holds what lies beneath until pressed.
    if (GameObject* start = engine.find("Canvas/Start Panel"); start && start->active_self()) {
        const auto go = centre_of(engine.find("Canvas/Start Panel/Start Button"));
        ASSERT_TRUE(go) << "the start panel's button is on screen";
        test::click(*game, *go, *go);
        run(*game, 0.5f);
    }
    const auto ok = centre_of(engine.find("Canvas/Tip/Tip OK"));
    ASSERT_TRUE(ok) << "the tip's OK is on screen";
    test::click(*game, *ok, *ok);
    // The click is answered at once, not after seconds of nothing.
    run(*game, 0.5f);
    EXPECT_FALSE(tip->active_self()) << "the tip is still up half a second after its OK was clicked";
}

INSTANTIATE_TEST_SUITE_P(Scenes, NewPlayerClicks, ::testing::Values("1", "2", "3"));

}  // namespace
}  // namespace velkaro
