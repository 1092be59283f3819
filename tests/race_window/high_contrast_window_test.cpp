// The high-contrast HUD as the window draws it: the lap panel's see-through
// plate over the sky turns solid near-black with a white rim the frame the
// setting is switched on, and goes back when it is switched off.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/accessibility.hpp"
#include "platform/render/image_files.hpp"
#include "platform/render/widget_layout.hpp"
#include "platform/render/windowed_game.hpp"
#include "platform/ui.hpp"
#include "scene/game_manager.hpp"
#include "support/game_scenes.hpp"
#include "support/temp_dir.hpp"

namespace velkaro {
namespace {

class HighContrastWindow : public test::GameScenes {
protected:
    HighContrastWindow() { GameManager::level_no = 1; }

    glm::ivec3 shown_at(glm::ivec2 at) {
        test::TempDir folder;
        const auto file = folder.path() / "shown.png";
        if (!render::WindowedGame::save_screenshot(file)) return {-1, -1, -1};
        const auto picture = render::read_image_file(file);
        if (!picture) return {-1, -1, -1};
        const glm::u8vec4 p = picture->pixel(at.x, at.y);
        return {p.r, p.g, p.b};
    }
};

int farthest(glm::ivec3 a, glm::ivec3 b) {
    const glm::ivec3 d = glm::abs(a - b);
    return std::max({d.r, d.g, d.b});
}

TEST_F(HighContrastWindow, TheLapPanelTurnsSolidWithAWhiteRimAndBack) {
    auto game = render::WindowedGame::open(engine);
    if (!game) GTEST_SKIP() << "no display to open a window on; run under xvfb-run";
    ASSERT_TRUE(engine.scenes().load("1"));
    run(*game, 0.2f);
    GameObject* start = engine.find("Canvas/Start Panel/Start Button");
    ASSERT_NE(start, nullptr);
    ASSERT_TRUE(start->get_component<Button>()->click());
    run(*game, 1.f);
    const GameObject* lap = engine.find("Canvas/Lap Panel");
    ASSERT_NE(lap, nullptr) << "the lap panel shows once the race is started";
    render::UiRect rect{};
    for (const render::LaidOutWidget& w : render::lay_out_widgets(engine.roots(), {1280.f, 720.f}))
        if (w.object == lap) rect = w.rect;
    ASSERT_GT(rect.width, 0.f) << "the lap panel is laid out";
    // Above the labels' letters, and on the plate's top edge, halfway along.
    const glm::ivec2 inside(int(rect.x + rect.width / 2), int(rect.y + 8));
    const glm::ivec2 edge(int(rect.x + rect.width / 2), int(rect.y + 1));
    const glm::ivec3 near_black(5, 8, 15);

    const glm::ivec3 plain = shown_at(inside);
    ASSERT_NE(plain.r, -1) << "a screenshot";
    EXPECT_GT(farthest(plain, near_black), 12) << "the plain plate lets the sky show a little";

    accessibility().high_contrast = true;
    run(*game, 0.05f);
    EXPECT_LE(farthest(shown_at(inside), near_black), 6) << "solid near-black";
    const glm::ivec3 rim = shown_at(edge);
    EXPECT_GE(std::min({rim.r, rim.g, rim.b}), 200) << "a white rim";

    accessibility().high_contrast = false;
    run(*game, 0.05f);
    EXPECT_GT(farthest(shown_at(inside), near_black), 12) << "see-through again";
}

}  // namespace
}  // namespace velkaro
