// What the player reads in play stands clear of the network's banner: with
// the fare's or a timed race's clock up at the top centre, the banner leaves
// the top edge for its place under the HUD's top row.
#include <gtest/gtest.h>

#include <string>

#include "platform/widget_area.hpp"
#include "scene/game_manager.hpp"
#include "support/game_scenes.hpp"

namespace velkaro::test {
namespace {

class ReadoutsClearOfBanner : public GameScenes, public ::testing::WithParamInterface<std::string> {};

TEST_P(ReadoutsClearOfBanner, TheClockIsNeverUnderTheBanner) {
    GameManager::level_no = 1;
    ASSERT_TRUE(engine.scenes().load(GetParam()));
    GameObject* clock = engine.find_any("Canvas/Timer");
    ASSERT_NE(clock, nullptr);
    clock->set_active(true);
    run(1.f);
    GameObject* banner = engine.find_any("Ad Screen/Banner");
    ASSERT_NE(banner, nullptr);
    ASSERT_TRUE(banner->active_in_hierarchy()) << "the network's banner is up in play";
    for (const Vec2 window : {Vec2(1280, 720), Vec2(1920, 1080), Vec2(1024, 768), Vec2(2400, 1080)}) {
        SCOPED_TRACE(testing::Message() << window.x << "x" << window.y);
        const auto clock_area = widget_area(*clock, window);
        const auto banner_area = widget_area(*banner, window);
        ASSERT_TRUE(clock_area && banner_area);
        EXPECT_FALSE(clock_area->overlaps(*banner_area));
    }
}

INSTANTIATE_TEST_SUITE_P(InPlay, ReadoutsClearOfBanner, ::testing::Values("1", "3"),
                         [](const auto& scene) { return "scene_" + scene.param; });

}  // namespace
}  // namespace velkaro::test
