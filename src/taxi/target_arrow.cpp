/*
 * Puts the arrow over the player's car each late update and yaws it towards `target`; with no car
 * or no target it keeps its last pose, and Taxi_Manager::show_the_way does the hiding.
 */
#include "taxi/target_arrow.hpp"

#include <cmath>

#include "platform/engine.hpp"
#include "scene/game_starter.hpp"
#include "state/tags.hpp"

namespace velkaro {

VELKARO_COMPONENT(Target_Arrow);

void Target_Arrow::describe(Description<Target_Arrow>& d) {
    d.field("target", &Target_Arrow::target).field("height", &Target_Arrow::height);
}

float Target_Arrow::heading_to(const Vec3& from, const Vec3& to) {
    // With x as the first argument, +z gives 0 and +x gives 90 degrees.
    return glm::degrees(std::atan2(to.x - from.x, to.z - from.z));
}

void Target_Arrow::on_late_update() {
    GameObject* holder = find_with_tag(tags::gamestarter);
    const auto* starter = holder ? holder->get_component<game_starter>() : nullptr;
    const GameObject* car = starter ? starter->Player_Car.get() : nullptr;
    if (!car || !target) return;
    object().set_position(car->position() + Vec3(0.f, height, 0.f));
    object().set_rotation(quat_from_euler_degrees({0.f, heading_to(car->position(), target->position()), 0.f}));
}

}  // namespace velkaro
