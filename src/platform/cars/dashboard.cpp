/*
 * Polls the car's controller in every late update and feeds one rounded speed to both label and
 * bar, so the two agree; on_start settles the car and the bar's scale beforehand.
 */
#include "platform/cars/dashboard.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/cars/player_car.hpp"
#include "platform/cars/vehicle_controller.hpp"
#include "platform/engine.hpp"

namespace velkaro {

int Dashboard::shown_speed() const {
    GameObject* car = player_obj.get();
    auto* controller = car ? car->get_component<VehicleController>() : nullptr;
    return controller ? int(std::lround(std::abs(controller->speed_kmh()))) : 0;
}

void Dashboard::on_start() {
    if (GameObject* marked = find_player_car()) player_obj = marked;
    if (GameObject* car = player_obj.get())
        if (auto* controller = car->get_component<VehicleController>()) total_Speed = controller->top_speed_kmh();
}

void Dashboard::on_late_update() {
    const int speed = shown_speed();
    if (TextLabel* label = speed_text.get()) label->text = std::to_string(speed);
    // A scale of zero or less empties the bar instead of dividing by it; 90 over 180 fills half.
    if (Image* bar = Speed_Bar.get())
        bar->fill_amount = total_Speed > 0 ? std::clamp(float(speed) / total_Speed, 0.f, 1.f) : 0.f;
}

VELKARO_COMPONENT(Dashboard);

}  // namespace velkaro
