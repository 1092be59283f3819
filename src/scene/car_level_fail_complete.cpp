/*
 * Ends the level when the car meets an object tagged win or lose, either as a trigger or as a
 * solid body. Both handlers lead to win() or lose(), which pass the outcome to the game manager
 * found in on_start. Without a manager neither of them does anything.
 */
#include "scene/car_level_fail_complete.hpp"

#include "platform/cars/vehicle_controller.hpp"
#include "platform/collision/colliders.hpp"
#include "platform/engine.hpp"
#include "scene/game_manager.hpp"
#include "scene/level_start_position.hpp"
#include "state/tags.hpp"

namespace velkaro {

VELKARO_COMPONENT(Car_Level_Fail_Complete);

void Car_Level_Fail_Complete::on_start() {
    if (GameObject* gui = find_with_tag(tags::ingamegui)) game_manager = gui->get_component<GameManager>();
}

void Car_Level_Fail_Complete::win() {
    if (!game_manager) return;
    // The outcome must be set first, because call_game_end sends it out at once.
    game_manager->is_game_status = true;
    if (GameObject* env = find_with_tag(tags::env))
        if (auto* fireworks = env->get_component<Level_Start_Position>()) fireworks->start_Fireworks();
    game_manager->call_game_end();
}

void Car_Level_Fail_Complete::lose() {
    if (!game_manager) return;
    game_manager->is_game_status = false;
    game_manager->call_game_end();
}

void Car_Level_Fail_Complete::on_trigger_enter(Collider& other) {
    if (other.object().compare_tag(tags::win)) win();
    else if (other.object().compare_tag(tags::lose)) lose();
    if (auto* controller = object().get_component<VehicleController>()) controller->kill_engine();
}

void Car_Level_Fail_Complete::on_collision_enter(Collider& other) {
    if (other.object().compare_tag(tags::win)) {
        win();
    } else if (other.object().compare_tag(tags::lose)) {
        // This is the car's own box, not the zone's; once off, it makes no further contacts.
        if (auto* box = object().get_component<BoxCollider>()) box->set_enabled(false);
        lose();
    }
}

}  // namespace velkaro
