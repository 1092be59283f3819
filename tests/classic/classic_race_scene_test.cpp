// The classic race scene as the game ships it: the chosen car and three
// computer cars on the grid, each with its classic tracker; the lap display
// and the standings from the first frame; the pause by Escape.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "hud/in_game_gui.hpp"
#include "platform/cars/vehicle_controller.hpp"
#include "platform/engine.hpp"
#include "platform/input.hpp"
#include "platform/ui.hpp"
#include "racing/computer_car_script.hpp"
#include "racing/lap_script.hpp"
#include "racing/player_pos_gui.hpp"
#include "racing/storage.hpp"
#include "scene/game_manager.hpp"
#include "scene/game_starter.hpp"
#include "state/game_data.hpp"
#include "support/game_scenes.hpp"

namespace velkaro::test {
namespace {

// The constructor runs before SetUp loads the scene, so the car choice and the leftover level
// number are already in place when the scene's components come up.
class ClassicRaceScene : public GameScenes {
protected:
    ClassicRaceScene() {
        // The number chosen here comes back in the first test as the tuning name of the player's
        // car: 3 gives "vehicle_3".
        game_data::Instance()->set_ist_weapon_no(3);
        // A level chosen before in the menu has nothing to do with this race.
        GameManager::level_no = 7;
    }
    void SetUp() override {
        // A failed load is fatal, so the test body is skipped instead of running against an empty
        // scene. The single step after it gives the components their first frame, which is the
        // state the first test reads.
        ASSERT_TRUE(engine.scenes().load("classic_race"));
        run(kStep);
    }
    // Looks the object up by its path. Null means either that no object has this path or that the
    // object lacks the component.
    template <class T>
    T* on(const std::string& path) const {
        GameObject* o = engine.find_any(path);
        return o ? o->get_component<T>() : nullptr;
    }
    // A missing label yields a text that names its path, so a failed comparison shows which label
    // is absent instead of crashing on null.
    std::string text(const std::string& path) const {
        const TextLabel* label = on<TextLabel>(path);
        return label ? label->text : "(no label " + path + ")";
    }
};

TEST_F(ClassicRaceScene, TheChosenCarAndThreeComputerCarsRaceWithTheirClassicTrackers) {
    // The constructor left 7 here, so 0 proves that bringing up the scene replaced the menu's
    // level.
    EXPECT_EQ(GameManager::level_no, 0);
    const game_starter* starter = on<game_starter>("game_starter");
    ASSERT_NE(starter, nullptr) << "the scene controller sets the race up";
    ASSERT_NE(starter->Player_Car.get(), nullptr);
    EXPECT_EQ(starter->Player_Car->get_component<VehicleController>()->tuning, "vehicle_3");
    ASSERT_NE(starter->Player_Car->get_component<player_pos_gui>(), nullptr);
    ASSERT_EQ(starter->AI_Car_Objs.size(), 3u);
    for (const Ref<GameObject>& car : starter->AI_Car_Objs) {
        const auto* tracker = car->get_component<Computer_Car_Script>();
        ASSERT_NE(tracker, nullptr) << car->name();
        // Each computer car tracks the others but not itself: three cars leave two.
        EXPECT_EQ(tracker->othercomputercars.size(), 2u);
        EXPECT_EQ(tracker->playercar.get(), starter->Player_Car.get());
        EXPECT_GT(tracker->positionobjectarray.size(), 20u) << "it found the circuit's sensors";
    }
    // The lap display started after the trackers were on the cars.
    const lap_script* laps = on<lap_script>("Lap Counter");
    ASSERT_NE(laps, nullptr);
    EXPECT_EQ(laps->ComputerCars.size(), 3u);
    EXPECT_EQ(on<storage>("Storage")->allcomputercars.size(), 3u);
    EXPECT_EQ(text("Canvas/Lap Panel/Classic Lap"), "1/3");

    // A multiset ignores the order of the names but still counts repeats, so a car listed twice in
    // place of another fails the comparison.
    std::multiset<std::string> names;
    for (int i = 0; i < 4; ++i) names.insert(text("Canvas/Standings/Bar " + std::to_string(i) + "/Name"));
    EXPECT_EQ(names, (std::multiset<std::string>{"YOU", "VIPER", "BLAZE", "NOVA"}));
    // The bars count from 0, so Bar 3 is the fourth and last place.
    EXPECT_EQ(text("Canvas/Standings/Bar 3/Name"), "YOU") << "the player starts at the back of the grid";
}

TEST_F(ClassicRaceScene, EscapePausesTheRaceAndResumesIt) {
    Button* start = on<Button>("Canvas/Start Panel/Start Button");
    ASSERT_NE(start, nullptr) << "the race opens on its start panel";
    ASSERT_TRUE(start->click());
    // Five seconds let the start sequence run out; the next line makes sure the race is really on
    // before the pause is tried.
    run(5.f);
    ASSERT_TRUE(game_starter::is_Race_Begin);
    InGameGUI* gui = on<InGameGUI>("Canvas");
    ASSERT_NE(gui, nullptr);
    ASSERT_EQ(gui->Mode, 0);
    engine.input().keys_down.insert("escape");
    engine.tick(kStep);
    EXPECT_EQ(gui->Mode, 1);
    EXPECT_TRUE(engine.find_any("Canvas/Pause Panel")->active_self());
    EXPECT_EQ(engine.time().time_scale, 0.f);
    // A frame without a new press must leave the pause standing. If the first press toggled again
    // here, the second one would pause the race instead of resuming it. Time scale is 0 by now, so
    // the second press has to be noticed while game time stands still.
    engine.tick(kStep);
    engine.input().keys_down.insert("escape");
    engine.tick(kStep);
    EXPECT_EQ(gui->Mode, 0);
    EXPECT_FALSE(engine.find_any("Canvas/Pause Panel")->active_self());
    EXPECT_EQ(engine.time().time_scale, 1.f);
}

}  // namespace
}  // namespace velkaro::test
