// The item store of a race met with the mouse in the window: an empty item
// button opens it over the race, which waits beneath it with the HUD and the
// controls hidden; a tile clicked anywhere on its picture buys the pack, and
// the race goes on after resume.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/widget_layout.hpp"
#include "platform/store/prefs.hpp"
#include "platform/ui.hpp"
#include "scene/game_manager.hpp"
#include "state/pref_keys.hpp"
#include "support/game_scenes.hpp"
#include "support/mouse_clicks.hpp"

namespace velkaro {
namespace {

class RaceStoreClicks : public test::GameScenes {
protected:
    RaceStoreClicks() : game(render::WindowedGame::open(engine)) { GameManager::level_no = 1; }
    void run(float seconds) { GameScenes::run(*game, seconds); }
    // Clicks a widget where it is drawn now, at a share of its box (0.5, 0.5 is its centre).
    void click(const std::string& path, glm::vec2 at = {0.5f, 0.5f}) {
        GameObject* target = engine.find(path);
        ASSERT_NE(target, nullptr) << path << " is not shown";
        for (const render::LaidOutWidget& w : render::lay_out_widgets(engine.roots(), {1280, 720}))
            if (w.object == target) {
                const glm::ivec2 point(w.rect.x + w.rect.width * at.x, w.rect.y + w.rect.height * at.y);
                test::click(*game, point, point);
                run(0.2f);
                return;
            }
        FAIL() << path << " is not drawn";
    }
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
};

TEST_F(RaceStoreClicks, TheRaceWaitsWhileATileIsBoughtWithTheMouse) {
    if (!game) GTEST_SKIP() << "no display to open a window on; run under xvfb-run";
    prefs().set_int(pref_keys::language_selected, 1);
    prefs().set_int(pref_keys::tip_once, 1);
    prefs().set_int(pref_keys::medic_pack_count, 0);
    prefs().set_int(pref_keys::total_coins, 300);
    ASSERT_TRUE(engine.scenes().load("1"));
    run(0.5f);
    click("Canvas/Start Panel/Start Button");
    run(5.f);  // the countdown, and the race is on
    click("Canvas/Items/Medical Kit Button");
    ASSERT_TRUE(engine.find("Canvas/Item Store")) << "the empty medic kit opens the store";
    run(0.3f);
    EXPECT_EQ(engine.time().time_scale, 0.f);
    EXPECT_EQ(labels_drawn_outside("Canvas/Item Store"), std::vector<std::string>{}) << "the HUD shows beneath";
    const Vec3 parked = engine.find("Computer Car 1")->position();

    // On the picture, not on a label: the tile takes the click.
    click("Canvas/Item Store/Card/Medic Tab/Medic One/Badge/Picture");
    EXPECT_EQ(prefs().get_int(pref_keys::medic_pack_count), 1);
    EXPECT_EQ(prefs().get_int(pref_keys::total_coins), 200);
    EXPECT_EQ(text("Canvas/Items/Medical Kit Button/Count/Count Text"), "1");
    click("Canvas/Item Store/Card/Medic Tab/Medic Three", {0.5f, 0.9f});
    EXPECT_EQ(prefs().get_int(pref_keys::total_coins), 200) << "250 coins are more than 200";
    ASSERT_TRUE(engine.find("Canvas/No Coins Panel"));
    click("Canvas/No Coins Panel/Card/OK");
    EXPECT_EQ(engine.find("Computer Car 1")->position(), parked);

    click("Canvas/Item Store/Card/Back");
    EXPECT_EQ(engine.find("Canvas/Item Store"), nullptr);
    EXPECT_EQ(engine.time().time_scale, 1.f);
    run(1.f);
    EXPECT_NE(engine.find("Computer Car 1")->position(), parked);
}

}  // namespace
}  // namespace velkaro
