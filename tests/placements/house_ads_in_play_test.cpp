// Our games beside the failure panel of a level race: one at a time, a new
// pick every five seconds of game time, none while the game stands still.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ads/read_date.hpp"
#include "platform/engine.hpp"
#include "scene/game_manager.hpp"
#include "support/game_scenes.hpp"

namespace velkaro::test {
namespace {

class HouseAdsInPlay : public GameScenes {
protected:
    void SetUp() override {
        read_date::dev_release = true;
        GameManager::level_no = 1;
        // No network ad holds the game at its end: our own fill the place.
        engine.settings().set("ad_networks_loaded", "none");
        engine.settings().set("ads_online", "false");
        ASSERT_TRUE(engine.scenes().load("1"));
        run(0.1f);
        engine.send_message(*engine.find_with_tag("ingamegui"), "game_lost_called");
        run(2.f);
        tile = engine.find_any("Canvas/Fail Panel/Our Games");
        ASSERT_NE(tile, nullptr);
        ASSERT_TRUE(tile->active_in_hierarchy()) << "the failure panel shows our games";
    }
    // The names of the games on show.
    std::set<std::string> on_show() const {
        std::set<std::string> shown;
        for (const auto& game : tile->children())
            if (game->active_self()) shown.insert(game->name());
        return shown;
    }
    GameObject* tile = nullptr;
};

TEST_F(HouseAdsInPlay, OneGameAtATimeAndANewPickEveryFiveSeconds) {
    std::set<std::string> seen;
    for (int turn = 0; turn < 12; ++turn) {
        const auto shown = on_show();
        ASSERT_EQ(shown.size(), 1u) << "turn " << turn;
        seen.insert(*shown.begin());
        run(5.f);
    }
    EXPECT_GE(seen.size(), 2u) << "the picks change";
}

TEST_F(HouseAdsInPlay, AStillGameKeepsTheGameOnShow) {
    engine.set_time_scale(0.f);
    const auto before = on_show();
    run(12.f);
    EXPECT_EQ(on_show(), before);
}

}  // namespace
}  // namespace velkaro::test
