#include "platform/cars/chase_camera.hpp"

#include <algorithm>
#include <cmath>

#include "platform/accessibility.hpp"
#include "platform/cars/player_car.hpp"
#include "platform/engine.hpp"

namespace velkaro {
namespace {

// The car's heading on the ground, so that a rolling or pitching car does
// not swing the view.
Vec3 flat_forward(const GameObject& car) {
    Vec3 f = car.forward();
    f.y = 0;
    const float length = glm::length(f);
    // A car pointing straight up or down has no heading on the ground, so world +z stands in and
    // avoids a division by zero.
    return length > 1e-4f ? f / length : Vec3(0, 0, 1);
}

constexpr float hardest_shake_degrees = 1.6f;
constexpr float shake_fade = 7.f;  // per second: a knock is gone in about half a second

}  // namespace

GameObject* ChaseCamera::followed() {
    if (GameObject* given = target.get()) return given;
    if (!found_) found_ = find_player_car();
    return found_.get();
}

Vec3 ChaseCamera::place_behind(const GameObject& car) const {
    return car.position() - flat_forward(car) * distance + Vec3(0, height, 0);
}

Vec3 ChaseCamera::aim_point(const GameObject& car) const {
    return car.position() + flat_forward(car) * look_ahead + Vec3(0, look_height, 0);
}

void ChaseCamera::look_at(const Vec3& point) {
    const Vec3 to = point - object().position();
    if (glm::length(to) < 1e-4f) return;
    const Vec3 forward = glm::normalize(to);
    Vec3 right = glm::cross(Vec3(0, 1, 0), forward);
    if (glm::length(right) < 1e-4f) return;  // straight up or down: keep the old view
    right = glm::normalize(right);
    const Vec3 up = glm::cross(forward, right);
    object().set_rotation(glm::quat_cast(glm::mat3(right, up, forward)));
}

void ChaseCamera::reset_camera() {
    GameObject* car = followed();
    if (!car) return;
    object().set_position(place_behind(*car));
    look_at(aim_point(*car));
}

void ChaseCamera::shake(float strength) {
    if (accessibility().reduced_motion) return;
    shake_ = std::max(shake_, std::clamp(strength, 0.f, 1.f));
}

void ChaseCamera::on_start() { reset_camera(); }

void ChaseCamera::on_late_update() {
    GameObject* car = followed();
    if (!car) return;
    const float share = 1 - std::exp(-damping * delta_time());
    object().set_position(glm::mix(object().position(), place_behind(*car), share));
    look_at(aim_point(*car));
    if (shake_ <= 0.01f || accessibility().reduced_motion) {
        shake_ = 0.f;
        return;
    }
    // Over the view it aims: uneven rates, so the knock never reads as a sway.
    shake_clock_ += delta_time();
    const float degrees = hardest_shake_degrees * shake_;
    const Vec3 turn(std::sin(shake_clock_ * 61.f), std::sin(shake_clock_ * 47.f + 1.3f),
                    0.6f * std::sin(shake_clock_ * 37.f + 2.1f));
    object().set_rotation(object().rotation() * glm::quat(glm::radians(turn * degrees)));
    shake_ *= std::exp(-shake_fade * delta_time());
}

VELKARO_COMPONENT(ChaseCamera);

}  // namespace velkaro
