// The links as a player on Android or iOS meets them in the real scenes: the
// catalogue fetched from the boot scene on reaches the menu's second
// more-games button after the menu has loaded, and on iOS the store's pages
// stand behind the menu's and the pause panel's buttons.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "ads/links.hpp"
#include "ads/read_date.hpp"
#include "platform/application.hpp"
#include "platform/engine.hpp"
#include "platform/store/prefs.hpp"
#include "platform/ui.hpp"
#include "platform/web_requests.hpp"
#include "scene/game_manager.hpp"
#include "state/pref_keys.hpp"
#include "support/game_scenes.hpp"
#include "support/web_server.hpp"

namespace velkaro::test {
namespace {

class GameLinks : public GameScenes {
protected:
    // Frames until no request is under way.
    void settle() {
        for (int i = 0; i < 3000; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            engine.tick(kStep);
            if (engine.web().in_flight() == 0 && i > 2) return;
        }
        FAIL() << "a request never ended";
    }
    // Shows the button at `path` with the panels it stands on, clicks it and
    // answers the address it opened.
    std::string opened_by(const std::string& path) {
        GameObject* o = engine.find_any(path);
        EXPECT_NE(o, nullptr) << path;
        const size_t before = engine.app().opened_urls().size();
        for (GameObject* shown = o; shown; shown = shown->parent()) shown->set_active(true);
        if (o) {
            EXPECT_TRUE(o->get_component<Button>()->click()) << path;
        }
        const auto& opened = engine.app().opened_urls();
        return opened.size() > before ? opened.back() : "(nothing opened)";
    }
};

TEST_F(GameLinks, TheCatalogueReplyReachesTheMenusSecondMoreGamesButton) {
    WebServer ours({{"/ours_1.html", {200, "https://ours.example/1"}},
                    {"/ours_2.html", {200, "https://ours.example/2"}},
                    {"/ours_3.html", {200, "https://ours.example/3"}}});
    WebServer publisher({{"/all_1.html", {200, "https://all.example/1"}},
                         {"/all_2.html", {200, "https://all.example/2"}},
                         {"/all_3.html", {200, "https://all.example/3"}}});
    engine.settings().set("remote_more_games_prefix", ours.address() + "/ours_");
    engine.settings().set("remote_more_games_global_prefix", publisher.address() + "/all_");
    // A player outside the country rule: a failed lookup would count as one inside it.
    WebServer lookup({{"/json/", {200, R"({"status":"success","country":"Germany"})"}}});
    engine.settings().set("country_lookup_url", lookup.address());
    engine.app().set_platform(Application::Platform::Android);
    ASSERT_TRUE(engine.scenes().load("preloading"));
    settle();
    ASSERT_TRUE(engine.scenes().load("main_menu"));
    settle();
    // The menu's own links were written as it loaded; the publisher's fetch after the load came later.
    EXPECT_EQ(publisher.served(), 2) << "the boot scene's start and the menu's load";
    EXPECT_EQ(links::more_games_link1.rfind("https://all.example/", 0), 0u) << links::more_games_link1;
    ASSERT_EQ(prefs().get_string(pref_keys::which_country), "Germany");
    EXPECT_EQ(opened_by("Canvas/Offer Panel/Card/All Games"), links::more_games_link1);
    EXPECT_EQ(opened_by("Canvas/Main Panel/More Games"), engine.settings().get("android_more_games"));
}

TEST_F(GameLinks, OnIosTheStoresPagesStandBehindEveryButton) {
    engine.app().set_platform(Application::Platform::IPhone);
    read_date::dev_release = true;  // as the boot scene leaves it on any day since the release
    const std::string prefix = engine.settings().get("ios_store_prefix");
    const std::string rate = prefix + engine.settings().get("ios_rate_app");
    const std::string more = prefix + engine.settings().get("ios_more_app");
    ASSERT_TRUE(engine.scenes().load("main_menu"));
    run(kStep * 3);
    EXPECT_EQ(opened_by("Canvas/Main Panel/More Games"), more);
    EXPECT_EQ(opened_by("Canvas/Offer Panel/Card/All Games"), more);
    EXPECT_EQ(opened_by("Canvas/Weapon_Selection/Rate"), rate);
    EXPECT_EQ(opened_by("Canvas/Rate Panel/Card/Rate"), rate);
    EXPECT_EQ(opened_by("Canvas/Main Panel/Privacy"), engine.settings().get("privacy_link"));
    GameManager::level_no = 1;
    ASSERT_TRUE(engine.scenes().load("1"));
    run(kStep * 3);
    EXPECT_EQ(opened_by("Canvas/Pause Panel/Card/More Games Button"), more);
    EXPECT_EQ(opened_by("Canvas/Rate Us Panel/Card/Rate Button"), rate);
    EXPECT_EQ(opened_by("Canvas/Pause Panel/Card/Privacy Button"), engine.settings().get("privacy_link"));
}

}  // namespace
}  // namespace velkaro::test
