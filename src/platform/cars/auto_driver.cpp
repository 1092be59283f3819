#include "platform/cars/auto_driver.hpp"

#include "platform/cars/circuit_path.hpp"

#include "platform/cars/vehicle_controller.hpp"
#include "platform/engine.hpp"
#include "platform/input.hpp"
#include "platform/vehicle/car_model.hpp"
#include "platform/vehicle/path_driver.hpp"

namespace velkaro {

AutoDriver::AutoDriver() = default;
AutoDriver::~AutoDriver() = default;

void AutoDriver::on_fixed_update() {
    auto* controller = object().get_component<VehicleController>();
    CarModel* model = controller ? controller->model() : nullptr;
    if (!model) return;
    if (!driver_ || driven_model_ != model) {
        std::vector<Vec3> points = circuit_path_points();
        if (points.empty()) return;
        // Start from the path point nearest the car.
        int nearest = 0;
        float best = 1e30f;
        for (size_t i = 0; i < points.size(); ++i)
            if (float d = glm::distance(points[i], object().position()); d < best) {
                best = d;
                nearest = int(i);
            }
        driver_ = std::make_unique<PathDriver>(*model, std::move(points), nearest);
        driven_model_ = model;
        driver_->set_enabled(true);
    }
    driver_->set_max_speed_kmh(max_speed);
    driver_->fixed_update(GameTime::fixed_delta);
    // What the bot decided goes through the player's stick, not the car.
    InputState& input = engine().input();
    input.axes["Horizontal"] = model->steer();
    input.axes["Vertical"] = model->throttle() - model->brake();
}

void AutoDriver::on_disable() {
    InputState& input = engine().input();
    input.axes["Horizontal"] = 0.f;
    input.axes["Vertical"] = 0.f;
    driver_.reset();
}

void AutoDriver::on_destroy() { driver_.reset(); }

VELKARO_COMPONENT(AutoDriver)

}  // namespace velkaro
