#include "racing/car_recovery.hpp"

#include <algorithm>
#include <cmath>

#include "platform/cars/chase_camera.hpp"
#include "platform/cars/circuit_path.hpp"
#include "platform/cars/player_car.hpp"
#include "platform/cars/vehicle_controller.hpp"
#include "platform/collision/colliders.hpp"
#include "platform/engine.hpp"
#include "platform/game_time.hpp"
#include "platform/vehicle/car_model.hpp"
#include "state/tags.hpp"

namespace velkaro {

VELKARO_COMPONENT(car_recovery);

void car_recovery::describe(Description<car_recovery>& d) {
    using C = car_recovery;
    d.field("recover_after_seconds", &C::recover_after_seconds)
        .field("road_half_metres", &C::road_half_metres)
        .field("off_road_metres", &C::off_road_metres)
        .field("fallen_metres", &C::fallen_metres);
}

namespace {

// Put back this high over the road, so that the wheels settle onto it.
constexpr float lift_metres = 1.f;
// On its wheels the car's roof points this much upwards at least.
constexpr float upright_share = 0.6f;

}  // namespace

// The route: the circuit's path while one is laid (it comes and goes with the
// career's races in the city), read again when it changes.
void car_recovery::find_route() {
    GameObject* holder = engine().find_with_tag(tags::ai_path);
    if (holder == route_holder_.get() && (holder != nullptr) == route_.has_value()) return;
    route_holder_ = holder;
    route_.reset();
    if (!holder) return;
    std::vector<Vec3> points = circuit_path_points(holder);
    if (LoopPath::usable(points)) route_.emplace(std::move(points));
}

float car_recovery::distance_from_route(const Vec3& position) const {
    return route_ ? route_->nearest(position, 0, route_->size()).offset : 0.f;
}

void car_recovery::keep(const Place& place) {
    places_[size_t(next_)] = place;
    next_ = (next_ + 1) % kept_places;
    places_kept_ = std::min(places_kept_ + 1, kept_places);
}

void car_recovery::on_fixed_update() {
    auto* controller = object().get_component<VehicleController>();
    CarModel* model = controller ? controller->model() : nullptr;
    const auto* body = object().get_component<Rigidbody>();
    // Held on the grid or by the game: nothing to recover from.
    if (!model || !body || body->is_kinematic()) {
        out_seconds_ = 0.f;
        return;
    }
    const float dt = GameTime::fixed_delta;
    keep_timer_ += dt;
    const bool keep_now = keep_timer_ >= keep_every_seconds;
    const Vec3 at = model->position();
    // The route and the car's distance from it are read twice a second: a car
    // is not out for less than seconds.
    if (keep_now || places_kept_ == 0) {
        keep_timer_ = 0.f;
        find_route();
        route_offset_ = distance_from_route(at);
    }

    const bool upright = object().up().y > upright_share;
    bool on_wheels = false;
    for (int wheel = 0; wheel < CarModel::wheel_count; ++wheel) on_wheels = on_wheels || model->wheel_on_ground(wheel);
    const bool on_road = upright && on_wheels && route_offset_ <= road_half_metres;
    if (on_road) {
        out_seconds_ = 0.f;
        if (keep_now || places_kept_ == 0) keep({at, model->heading_degrees()});
        return;
    }
    // Beside the road but on its wheels within the barriers is driving, not out of the game.
    const bool out = !upright || !on_wheels || route_offset_ > off_road_metres;
    out_seconds_ = out ? out_seconds_ + dt : 0.f;
    const bool fallen =
        places_kept_ > 0 && at.y < places_[size_t((next_ + kept_places - 1) % kept_places)].position.y - fallen_metres;
    if (places_kept_ > 0 && (fallen || out_seconds_ > recover_after_seconds)) recover(*controller);
}

void car_recovery::recover(VehicleController& controller) {
    // A little before the last good place; a second recovery goes further back.
    const int back = std::min(places_back, places_kept_ - 1);
    const int index = (next_ + 2 * kept_places - 1 - back) % kept_places;
    Place place = places_[size_t(index)];
    next_ = (index + 1) % kept_places;
    places_kept_ -= back;
    if (route_) {
        // On the route's line, facing along it.
        const float along = route_->nearest(place.position, 0, route_->size()).along;
        const Vec3 on_line = route_->position_at(along);
        place.position = {on_line.x, place.position.y, on_line.z};
        place.heading = heading_degrees(route_->direction_at(along));
    }
    controller.model()->reset_at(place.position + Vec3(0.f, lift_metres, 0.f), place.heading);
    controller.clear_reset_timer();
    out_seconds_ = 0.f;
    keep_timer_ = 0.f;
    route_offset_ = 0.f;
    ++recoveries_;
    // The player's view jumps with the car instead of sweeping after it.
    if (!is_player_car(object())) return;
    GameObject* view = engine().find_with_tag(tags::vehicle_camera);
    if (auto* camera = view ? view->get_component<ChaseCamera>() : nullptr) camera->reset_camera();
}

}  // namespace velkaro
