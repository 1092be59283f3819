// The loading panel as the menu and the races hold it: a picture and the name
// of where the player is going (for a level race, its circuit), a tip in the
// player's language, and the bar clear of the banner along the bottom edge.
#include <gtest/gtest.h>

#include <string>

#include "frontend/loading_destination.hpp"
#include "platform/engine.hpp"
#include "platform/store/prefs.hpp"
#include "platform/ui.hpp"
#include "scene/game_manager.hpp"
#include "state/pref_keys.hpp"
#include "support/game_scenes.hpp"

namespace velkaro::test {
namespace {

class LoadingPanel : public GameScenes {
protected:
    void open(const char* scene) {
        ASSERT_TRUE(engine.scenes().load(scene));
        run(kStep * 2);
        panel = engine.find_any("Canvas/Loading");
        ASSERT_NE(panel, nullptr);
        panel->set_active(true);
    }
    // What the panel says on its way to `scene`.
    std::string caption_for(const std::string& scene) {
        engine.send_message(*panel, "start_loading", scene);
        return text("Canvas/Loading/Caption");
    }
    std::string text(const std::string& path) const { return engine.find_any(path)->get_component<TextLabel>()->text; }
    std::string picture() const {
        const auto& shown = engine.find_any("Canvas/Loading/Frame/Picture")->get_component<Image>()->picture;
        return shown ? shown->name : "(none)";
    }
    GameObject* panel = nullptr;
};

TEST_F(LoadingPanel, ItShowsWhereThePlayerIsGoing) {
    open("main_menu");
    GameManager::level_no = 3;
    EXPECT_EQ(caption_for("1"), "LEVEL 3  ·  CANYON");
    EXPECT_EQ(picture(), "loading_canyon");
    GameManager::level_no = 11;
    EXPECT_EQ(caption_for("1"), "LEVEL 11  ·  SUNSET CITY");
    EXPECT_EQ(picture(), "loading_sunset_city");
    EXPECT_EQ(caption_for("2"), "CITY CAREER");
    EXPECT_EQ(picture(), "loading_city");
    EXPECT_EQ(caption_for("3"), "TAXI FARES");
    EXPECT_EQ(caption_for("classic_race"), "CLASSIC RACE");
    EXPECT_FALSE(text("Canvas/Loading/Tip").empty());
}

TEST_F(LoadingPanel, ARestartShowsTheRaceBeingRestartedInThePlayersLanguage) {
    prefs().set_int(pref_keys::language_selected, 2);
    GameManager::level_no = 3;
    open("1");
    engine.send_message(*panel, "start_loading_loaded");
    EXPECT_EQ(text("Canvas/Loading/Caption"), "NIVEL 3  ·  CAÑÓN");
    EXPECT_EQ(caption_for("Main_Menu"), "MENÚ PRINCIPAL");
    EXPECT_EQ(picture(), "loading_garage");
    const std::string tip = text("Canvas/Loading/Tip");
    for (const std::string& english : panel->get_component<loading_destination>()->tips)
        EXPECT_NE(tip, english) << "the tip is translated";
}

TEST_F(LoadingPanel, TheBarStandsClearOfTheBanner) {
    constexpr float banner_top = 2.f + 56.f;  // the banner's strip along the bottom edge, reference pixels
    for (const char* scene : {"main_menu", "1", "2"}) {
        open(scene);
        for (const char* part : {"Bar Back", "Marker", "Percentage"}) {
            const auto* rect = engine.find_any(std::string("Canvas/Loading/") + part)->get_component<UiRect>();
            const float bottom = rect->anchor.y * 720.f + rect->position.y - rect->size.y / 2.f;
            EXPECT_GT(bottom, banner_top + 8.f) << scene << ": " << part;
        }
    }
}

}  // namespace
}  // namespace velkaro::test
