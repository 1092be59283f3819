/*
 * Each physics step gives a path driver the current speed cap and pace, lets it work the car
 * model's pedals, then copies them to the controller. The driver is built on the first step that
 * finds both a model and path points; until then a step does nothing.
 */
#include "platform/cars/ai_driver_component.hpp"

#include "platform/cars/circuit_path.hpp"

#include "platform/cars/vehicle_controller.hpp"
#include "platform/engine.hpp"
#include "platform/vehicle/car_model.hpp"
#include "platform/vehicle/path_driver.hpp"

namespace velkaro {

// Defined here, where PathDriver is a complete type, as the unique_ptr needs to delete it.
AiDriverComponent::AiDriverComponent() = default;
AiDriverComponent::~AiDriverComponent() = default;

bool AiDriverComponent::ensure_driver() {
    auto* controller = object().get_component<VehicleController>();
    CarModel* model = controller ? controller->model() : nullptr;
    if (!model) return false;
    // A driver serves one model: when the controller has another, a new driver starts again from
    // `first_path_point`.
    if (driver_ && driven_model_ == model) return true;
    std::vector<Vec3> points = circuit_path_points(path.get());
    if (points.empty()) return false;
    driver_ = std::make_unique<PathDriver>(*model, std::move(points), first_path_point);
    driven_model_ = model;
    driver_->set_enabled(true);
    return true;
}

void AiDriverComponent::on_enable() {
    // Before the first step there is no driver yet; ensure_driver switches on the one it makes.
    if (driver_) driver_->set_enabled(true);
}

void AiDriverComponent::on_disable() {
    if (driver_) driver_->set_enabled(false);
}

void AiDriverComponent::on_fixed_update() {
    if (!ensure_driver()) return;
    driver_->set_max_speed_kmh(max_speed);
    driver_->set_pace(pace);
    driver_->fixed_update(GameTime::fixed_delta);
    // The driver works the car model's pedals; mirror them on the controller,
    // which hands them to the model each step.
    auto* controller = object().get_component<VehicleController>();
    // ensure_driver returned true, so neither controller nor model is null here.
    CarModel* model = controller->model();
    controller->throttle_input = model->throttle();
    controller->brake_input = model->brake();
    controller->steer_input = model->steer();
}

void AiDriverComponent::on_destroy() { driver_.reset(); }

VELKARO_COMPONENT(AiDriverComponent);

}  // namespace velkaro
