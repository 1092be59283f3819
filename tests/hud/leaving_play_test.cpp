// Leaving play for real: a small level scene whose loading panel loads the
// next scene, and the main menu that "next" and "home" lead to.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "hud/in_game_gui.hpp"
#include "platform/audio_source.hpp"
#include "platform/engine.hpp"
#include "platform/log.hpp"
#include "platform/scene_manager.hpp"
#include "platform/store/prefs.hpp"
#include "platform/ui.hpp"
#include "scene/game_manager.hpp"
#include "state/game_manager1.hpp"
#include "state/pref_keys.hpp"
#include "support/fresh_run.hpp"

namespace velkaro::test {
namespace {

const std::filesystem::path kSource = VELKARO_SOURCE_DIR;

class LeavingPlay : public FreshRun {
protected:
    // The level scene beside the game's own main menu, in a folder of their own.
    LeavingPlay() : engine(kSource / "data") {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        scenes_dir = std::filesystem::temp_directory_path() / ("velkaro_hud_" + std::string(test->name()));
        std::filesystem::remove_all(scenes_dir);
        std::filesystem::create_directories(scenes_dir);
        std::filesystem::copy_file(kSource / "tests/hud/fixtures/scenes/Level_Race.json",
                                   scenes_dir / "Level_Race.json");
        std::filesystem::copy_file(kSource / "data/scenes/main_menu.json", scenes_dir / "main_menu.json");
        engine.scenes().scan(scenes_dir);
    }
    ~LeavingPlay() override { std::filesystem::remove_all(scenes_dir); }

    void enter_level() {
        ASSERT_TRUE(engine.scenes().load("Level_Race"));
        frames(2);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.tick(1.f / 60);
    }
    // Through the loading panel: a frame to start, fifteen held at "99%", one
    // to hand over, and a few in the new scene. The loading thread is given
    // the time it needs before each frame.
    void through_loading() {
        for (int i = 0; i < 20; ++i) {
            engine.scenes().wait_for_background_load();
            engine.tick(1.f / 60);
        }
    }
    InGameGUI& gui() const { return *engine.find("Interface")->get_component<InGameGUI>(); }
    AudioSource* car_engine() const {
        GameObject* o = engine.find("Car/All Audio Sources/Engine");
        return o ? o->get_component<AudioSource>() : nullptr;
    }

    std::filesystem::path scenes_dir;
    Engine engine;
};

TEST_F(LeavingPlay, PauseThenRestartPlaysAgainAtNormalSpeedWithTheCarHeard) {
    enter_level();
    ASSERT_NE(car_engine(), nullptr);
    Ref<InGameGUI> paused = &gui();
    engine.send_message(*engine.find("Interface"), "paused_btn_pressed");
    ASSERT_EQ(car_engine(), nullptr);  // switched off with its container
    ASSERT_EQ(engine.time().time_scale, 0.f);

    gui().restart_btn_pressed();
    through_loading();
    EXPECT_FALSE(paused);  // a fresh scene
    EXPECT_EQ(engine.scenes().active_name(), "Level_Race");
    EXPECT_EQ(engine.time().time_scale, 1.f);
    ASSERT_NE(car_engine(), nullptr);
    EXPECT_TRUE(car_engine()->main_playing());
    EXPECT_FALSE(engine.find("Interface/Pause"));
}

TEST_F(LeavingPlay, WinningLevelThreeThenNextOpensTheMenuOnLevelFour) {
    GameManager::level_no = 3;
    prefs().set_int(pref_keys::levels_unlocked, 3);
    enter_level();
    engine.send_message(*engine.find("Interface"), "player_won");
    ASSERT_TRUE(engine.find("Interface/Success"));
    EXPECT_EQ(prefs().get_int(pref_keys::levels_unlocked), 4);

    gui().next_button_pressed();
    through_loading();
    EXPECT_EQ(engine.scenes().active_name(), "main_menu");
    EXPECT_EQ(GameManager::level_no, 4);
    EXPECT_TRUE(GameManager1::make_character_selection);
    EXPECT_NE(engine.find("Canvas/Level Selection"), nullptr) << "the menu opens on the levels";
}

TEST_F(LeavingPlay, StartPlayReloadsTheSceneByItsBuildIndexAtNormalSpeed) {
    enter_level();
    Ref<InGameGUI> before = &gui();
    gui().paused_btn_pressed();
    gui().start_play();
    frames(1);
    EXPECT_FALSE(before);
    EXPECT_EQ(engine.scenes().active_name(), "Level_Race");
    EXPECT_EQ(engine.time().time_scale, 1.f);
}

TEST(MainMenuScene, IsOneSceneForBothOfItsNames) {
    Engine engine(kSource / "data");
    log_to_stderr(false);
    engine.scenes().scan(kSource / "data/scenes");
    const int index = engine.scenes().build_index("main_menu");
    ASSERT_GE(index, 0);
    EXPECT_EQ(engine.scenes().build_index("Main_Menu"), index);
    EXPECT_TRUE(engine.scenes().load("Main_Menu"));
    EXPECT_NE(engine.find("Menu"), nullptr);
    log_to_stderr(true);
}

}  // namespace
}  // namespace velkaro::test
