// A small race built in code: the interface with its lap texts and
// standings lines, a level record, a circuit of waypoint triggers, the
// player's car and computer cars, and the standings component.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "hud/in_game_gui.hpp"
#include "platform/cars/ai_driver_component.hpp"
#include "platform/collision/colliders.hpp"
#include "platform/engine.hpp"
#include "platform/store/prefs.hpp"
#include "platform/ui.hpp"
#include "racing/way_point_manager.hpp"
#include "scene/car_status.hpp"
#include "scene/game_manager.hpp"
#include "scene/vehicle_env_script.hpp"
#include "scene/vehicle_level_script.hpp"
#include "scene/way_point.hpp"
#include "support/fresh_run.hpp"
#include "support/message_spy.hpp"

namespace velkaro::test {

// Gives race tests a circuit that runs without physics or driving. A test calls build() first,
// then adds cars, then reports waypoints through pass(), which calls the waypoint's trigger
// handler directly, so waypoints need no positions. The standings react to those reports, and the
// tests read the outcome from the shared pointers: lap texts, standings lines, the messages heard
// by the spy and the manager's own lists. The pointers are borrowed from objects in the engine,
// and all but the player's are null until build() has run.
class CircuitWorld : public FreshRun {
protected:
    CircuitWorld() : engine(std::filesystem::temp_directory_path()) {}

    // Interface, level record and circuit; cars come with add_player / add_computer_car.
    void build(int computer_cars, int laps, int way_points = 10) {
        GameObject* ui = engine.create_object("Interface");
        // Kept inactive while the labels and components are attached, so that the interface comes
        // up with its texts in place.
        ui->set_active(false);
        ui->set_tag("ingamegui");
        gui = ui->add_component<InGameGUI>();
        gui->current_Lap = label(ui, "Lap");
        gui->total_Laps = label(ui, "Total");
        for (int i = 0; i < 4; ++i) gui->player_Names.push_back(label(ui, "Line_" + std::to_string(i)));
        ui->add_component<GameManager>();
        results = ui->add_component<MessageSpy>();
        ui->set_active(true);

        GameObject* level = engine.create_object("Level");
        level->set_tag("Car_Level");
        record = level->add_component<Vehicle_LevelScript>();
        // One entry for each computer car; the player is not in this list but counts as one more
        // car in the race.
        record->How_Many_AICars.assign(computer_cars, 1);
        record->how_Many_Laps = laps;

        GameObject* env = engine.create_object("Circuit");
        env->set_tag("env");
        circuit = env->add_component<Vehicle_ENV_Script>();
        for (int i = 0; i < way_points; ++i) {
            GameObject* p = engine.create_object("WP_" + std::to_string(i), env);
            p->add_component<BoxCollider>()->is_trigger = true;
            p->add_component<WayPoint>();
            circuit->wayPoints.push_back(p);
        }
        manager = engine.create_object("Standings")->add_component<WayPointManager>();
        engine.tick(1.f / 60);  // numbering and the standings' start
    }
    // The id is the car's index in the manager's lists, with the player at 0 and computer cars
    // from 1 up. The car is switched on only after its id and flags are set.
    CarStatus* add_car(const std::string& name, int id, bool is_player) {
        GameObject* car = engine.create_object(name);
        car->set_active(false);
        car->set_tag("car");
        car->add_component<BoxCollider>();
        auto* status = car->add_component<CarStatus>();
        status->name = name;
        status->car_Id = id;
        status->_is_Player_Car = is_player;
        status->_is_AI_Car = !is_player;
        // The driver is disabled so the car does not steer itself, but it must be there because
        // limit() reads max_speed from it.
        if (!is_player) car->add_component<AiDriverComponent>()->set_enabled(false);
        car->set_active(true);
        return status;
    }
    CarStatus* add_player() { return player = add_car("You", 0, true); }
    CarStatus* add_computer_car(int id) { return add_car("Rival_" + std::to_string(id), id, false); }

    // The car drives into waypoint `id` (its trigger tells the standings).
    void pass(CarStatus* car, int id) {
        circuit->wayPoints[id]->get_component<WayPoint>()->on_trigger_enter(
            *car->object().get_component<BoxCollider>());
    }
    // Both ends are included, so 1 to 9 makes nine reports; a range with from above to makes none.
    void pass_all(CarStatus* car, int from, int to) {
        for (int id = from; id <= to; ++id) pass(car, id);
    }
    std::string line(int i) const { return gui->player_Names[i]->text; }
    // For computer cars only, since add_car() gives the player's car no driver component.
    float limit(CarStatus* car) const { return car->object().get_component<AiDriverComponent>()->max_speed; }

    static TextLabel* label(GameObject* parent, const std::string& name) {
        return engine_ref().create_object(name, parent)->add_component<TextLabel>();
    }
    static Engine& engine_ref() { return Engine::current(); }

    Engine engine;
    InGameGUI* gui = nullptr;
    MessageSpy* results = nullptr;
    Vehicle_LevelScript* record = nullptr;
    Vehicle_ENV_Script* circuit = nullptr;
    WayPointManager* manager = nullptr;
    CarStatus* player = nullptr;
};

}  // namespace velkaro::test
