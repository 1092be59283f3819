// Where the ad network's banner stands in play: on the real scenes, with
// every piece of the HUD shown at once, at two window sizes, the banner
// covers neither a piece of the HUD nor the player's car; under the pause
// panel it drops to the bottom edge and comes back after.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "platform/camera.hpp"
#include "platform/render/camera_math.hpp"
#include "platform/render/widget_layout.hpp"
#include "platform/services/test_ad_screen.hpp"
#include "platform/ui.hpp"
#include "scene/game_manager.hpp"
#include "state/tags.hpp"
#include "support/game_scenes.hpp"

namespace velkaro {
namespace {

using Box = render::UiRect;  // window pixels from the top left

bool overlap(const Box& a, const Box& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

std::string describe(const Box& r) {
    std::ostringstream out;
    out << "(" << r.x << ", " << r.y << ") " << r.width << " x " << r.height;
    return out.str();
}

bool under_modal(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent())
        if (o->get_component<ModalPanel>()) return true;
    return false;
}

// Every piece of the HUD at once: what the race, the taxi fare, the first run
// and the touch controls may show, panels that take the screen left out.
void show_every_hud_piece(GameObject& object) {
    if (object.get_component<ModalPanel>()) return;
    object.set_active(true);
    for (const auto& child : object.children()) show_every_hud_piece(*child);
}

class BannerPlace : public test::GameScenes, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        GameManager::level_no = 1;
        ASSERT_TRUE(engine.scenes().load(GetParam()));
        run(1.f);
        ads_ = engine.find_with_tag(tags::ads_obj);
        ASSERT_NE(ads_, nullptr);
        screen_ = ads_->get_component<TestAdScreen>();
        ASSERT_NE(screen_, nullptr);
        engine.send_message(*ads_, "show_banner", std::string("bottom"));
        run(0.1f);
        ASSERT_TRUE(screen_->banner_panel && screen_->banner_panel->active_in_hierarchy()) << "the banner is up";
    }

    // The banner's place in the window, and that of everything else drawn.
    Box banner_rect(const std::vector<render::LaidOutWidget>& laid_out) const {
        for (const render::LaidOutWidget& w : laid_out)
            if (w.object == screen_->banner_panel.get()) return w.rect;
        ADD_FAILURE() << "the banner is not laid out";
        return {};
    }

    // The player's car as the main camera sees it: its box's corners on the window.
    Box car_on_window(glm::vec2 window) {
        GameObject* car = engine.find_with_tag(tags::player);
        GameObject* eye = engine.find_with_tag(tags::main_camera);
        const Camera* camera = eye ? eye->get_component<Camera>() : nullptr;
        if (!car || !camera) {
            ADD_FAILURE() << "the scene has the player's car and a main camera";
            return {};
        }
        render::View view;
        view.position = eye->position();
        view.rotation = eye->rotation();
        view.field_of_view_degrees = camera->field_of_view;
        view.near_plane = camera->near_clip;
        view.far_plane = camera->far_clip;
        const glm::mat4 to_clip = render::projection_matrix(view, window.x / window.y) * render::view_matrix(view);
        glm::vec2 low(window), high(0.f);
        for (float x : {-1.1f, 1.1f})
            for (float y : {-0.4f, 1.8f})
                for (float z : {-2.8f, 2.8f}) {
                    const glm::vec4 clip = to_clip * glm::vec4(car->position() + car->rotation() * Vec3(x, y, z), 1.f);
                    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
                    const glm::vec2 at((ndc.x + 1.f) * 0.5f * window.x, (1.f - ndc.y) * 0.5f * window.y);
                    low = glm::min(low, at);
                    high = glm::max(high, at);
                }
        return {low.x, low.y, high.x - low.x, high.y - low.y};
    }

    GameObject* ads_ = nullptr;
    TestAdScreen* screen_ = nullptr;
};

TEST_P(BannerPlace, InPlayItCoversNeitherTheHudNorThePlayersCar) {
    GameObject* hud = nullptr;
    for (const auto& root : engine.roots())
        if (root->name() == "Canvas") hud = root.get();
    ASSERT_NE(hud, nullptr);
    show_every_hud_piece(*hud);
    run(0.05f);
    std::string faults;
    int pieces = 0;
    for (const glm::vec2 window : {glm::vec2(1280, 720), glm::vec2(1920, 1080)}) {
        const std::vector<render::LaidOutWidget> laid_out = render::lay_out_widgets(engine.roots(), window);
        const Box banner = banner_rect(laid_out);
        EXPECT_LT(banner.y + banner.height, window.y * 0.25f) << "in play the banner hangs at the top";
        for (const render::LaidOutWidget& w : laid_out) {
            if (w.object->is_descendant_of(ads_) || under_modal(*w.object)) continue;
            const bool drawn =
                render::enabled_component<Image>(*w.object) || render::enabled_component<TextLabel>(*w.object);
            // A layer as large as the window is a frame for its pieces, not a piece.
            if (!drawn || (w.rect.width >= window.x && w.rect.height >= window.y)) continue;
            ++pieces;
            if (overlap(banner, w.rect))
                faults +=
                    w.object->path() + " at " + describe(w.rect) + " under the banner at " + describe(banner) + "\n";
        }
        const Box car = car_on_window(window);
        if (overlap(banner, car)) faults += "the player's car at " + describe(car) + " under the banner\n";
    }
    EXPECT_GT(pieces, 2 * 20) << "the HUD was on screen";
    EXPECT_EQ(faults, "");
}

TEST_P(BannerPlace, UnderThePausePanelItDropsToTheBottomEdgeAndComesBack) {
    const glm::vec2 window(1280, 720);
    const Box in_play = banner_rect(render::lay_out_widgets(engine.roots(), window));
    GameObject* pause = nullptr;
    for (const auto& root : engine.roots())
        if (root->name() == "Canvas") pause = root->find_child("Pause Panel");
    ASSERT_NE(pause, nullptr);
    pause->set_active(true);
    run(0.05f);
    const Box under = banner_rect(render::lay_out_widgets(engine.roots(), window));
    EXPECT_NEAR(under.y + under.height, window.y - screen_->banner_lift_under_panel, 0.5f)
        << "at the bottom edge, below the panel's buttons";
    pause->set_active(false);
    run(0.05f);
    const Box back = banner_rect(render::lay_out_widgets(engine.roots(), window));
    EXPECT_EQ(describe(back), describe(in_play));
}

INSTANTIATE_TEST_SUITE_P(Scenes, BannerPlace, ::testing::Values("1", "2", "3"),
                         [](const auto& instance) { return std::string("scene_") + instance.param; });

}  // namespace
}  // namespace velkaro
