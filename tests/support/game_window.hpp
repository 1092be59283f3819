// The game's own scenes in a window, driven with the test's mouse: clicks on
// widgets where they are drawn now, and the labels drawn outside a panel.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/render/widget_layout.hpp"
#include "platform/render/windowed_game.hpp"
#include "platform/ui.hpp"
#include "support/game_scenes.hpp"
#include "support/mouse_clicks.hpp"

namespace velkaro::test {

class GameWindow : public GameScenes {
protected:
    GameWindow() : game(render::WindowedGame::open(engine)) {}
    void run(float seconds) { GameScenes::run(*game, seconds); }
    // Clicks a widget where it is drawn now, at a share of its box (0.5, 0.5 is
    // its centre), then lets the game run `click_settle` seconds.
    void click(const std::string& path, glm::vec2 at = {0.5f, 0.5f}) {
        GameObject* target = engine.find(path);
        ASSERT_NE(target, nullptr) << path << " is not shown";
        for (const render::LaidOutWidget& w : render::lay_out_widgets(engine.roots(), {1280, 720}))
            if (w.object == target) {
                const glm::ivec2 point(w.rect.x + w.rect.width * at.x, w.rect.y + w.rect.height * at.y);
                test::click(*game, point, point);
                run(click_settle);
                return;
            }
        FAIL() << path << " is not drawn";
    }
    // Labels drawn now outside `panel` and the ads' strips.
    std::vector<std::string> labels_drawn_outside(const std::string& panel) {
        std::vector<std::string> out;
        for (const render::LaidOutWidget& w : render::lay_out_widgets(engine.roots(), {1280, 720})) {
            const auto* label = render::enabled_component<TextLabel>(*w.object);
            const std::string path = w.object->path();
            if (!label || label->text.empty() || path.rfind(panel, 0) == 0) continue;
            if (path.rfind("Canvas/House Banners", 0) == 0 || path.rfind("Ad Screen", 0) == 0) continue;
            out.push_back(path + " \"" + label->text + "\"");
        }
        return out;
    }
    std::string text(const std::string& path) { return engine.find_any(path)->get_component<TextLabel>()->text; }

    std::unique_ptr<render::WindowedGame> game;
    float click_settle = 0.3f;
};

}  // namespace velkaro::test
