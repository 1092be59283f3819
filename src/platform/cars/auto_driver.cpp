#include "platform/cars/auto_driver.hpp"

#include <algorithm>
#include <cmath>

#include "platform/cars/circuit_path.hpp"

#include "platform/cars/vehicle_controller.hpp"
#include "platform/engine.hpp"
#include "platform/input.hpp"
#include "platform/vehicle/car_model.hpp"
#include "platform/vehicle/path_driver.hpp"

namespace velkaro {

namespace {

constexpr float look_ahead_metres = 30.f;  // a car this far ahead on our line is in the way
constexpr float alongside_metres = 8.f;    // ... and stays so until this far behind
constexpr float car_width_metres = 3.5f;   // closer than this to our line is on it
constexpr float passing_gap_metres = 4.f;  // how far beside it we pass
constexpr float widest_lane_metres = 5.f;  // the road's half width, less a car's
constexpr float lane_change_per_second = 3.f;

}  // namespace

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
    const float step = lane_change_per_second * GameTime::fixed_delta;
    lane_ += std::clamp(wanted_lane() - lane_, -step, step);
    driver_->set_lane(lane_);
    driver_->fixed_update(GameTime::fixed_delta);
    // What the bot decided goes through the player's stick, not the car.
    InputState& input = engine().input();
    input.axes["Horizontal"] = model->steer();
    input.axes["Vertical"] = model->throttle() - model->brake();
}

float AutoDriver::wanted_lane() const {
    const float heading = glm::radians(object().euler_angles().y);
    const Vec3 forward(std::sin(heading), 0, std::cos(heading));
    const Vec3 right(std::cos(heading), 0, -std::sin(heading));
    float nearest = look_ahead_metres;
    float wanted = 0.f;
    for (GameObject* other : engine().find_all_with_tag(rivals_tag)) {
        if (other == &object()) continue;
        const Vec3 to_other = other->position() - object().position();
        const float ahead = glm::dot(to_other, forward);
        // Where the other car is, measured from the path rather than from us.
        const float side = glm::dot(to_other, right) + lane_;
        if (ahead < -alongside_metres || ahead > nearest || std::abs(side - lane_) > car_width_metres) continue;
        nearest = std::max(ahead, 0.f);
        wanted = side > 0 ? side - passing_gap_metres : side + passing_gap_metres;
    }
    return std::clamp(wanted, -widest_lane_metres, widest_lane_metres);
}

void AutoDriver::on_disable() {
    InputState& input = engine().input();
    input.axes["Horizontal"] = 0.f;
    input.axes["Vertical"] = 0.f;
    driver_.reset();
}

void AutoDriver::on_destroy() { driver_.reset(); }

VELKARO_COMPONENT(AutoDriver);

}  // namespace velkaro
