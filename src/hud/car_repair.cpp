/*
 * Climbs from its own object to the car that holds the controller, and does nothing if there is
 * none.
 */
#include "hud/car_repair.hpp"

#include "hud/item_effects.hpp"
#include "platform/cars/vehicle_controller.hpp"
#include "platform/game_object.hpp"

namespace velkaro {

VELKARO_COMPONENT(car_repair);

void car_repair::use_medic_kit() {
    GameObject* car = &object();
    while (car && !car->get_component<VehicleController>()) car = car->parent();
    if (!car) return;
    auto* controller = car->get_component<VehicleController>();
    // The dot product is the cosine of the tilt, so 0.7 is roughly 45 degrees: a car on its side
    // gives 0 and is reset, one leaning 30 degrees gives 0.87 and is left alone.
    if (glm::dot(car->up(), Vec3(0.f, 1.f, 0.f)) < 0.7f) controller->reset_in_place();
    controller->set_nitro(100.f);
    show_blast(car->position() + Vec3(0.f, 1.f, 0.f), "city_dropoff", 5.f, 0.8f);
}

}  // namespace velkaro
