/*
 * Carries an object round a closed list of points by setting its position directly, at constant
 * speed, and turns it towards the target on the way. On arrival the update switches itself off,
 * and a sequence picks the next index a frame later and switches it on again. So can_run is both
 * the start switch and the lock that keeps a second sequence from starting.
 */
#include "racing/custom_ai_car.hpp"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "platform/cars/vehicle_controller.hpp"
#include "platform/engine.hpp"

namespace velkaro {

VELKARO_COMPONENT(Custom_AI_Car);

namespace {

constexpr float kArrivedDistance = 1.f;

// The rotation whose forward (+z) looks along `direction`.
Quat look_rotation(const Vec3& direction) {
    const Vec3 d = glm::normalize(direction);
    const float yaw = glm::degrees(std::atan2(d.x, d.z));
    // Negated because a climbing direction needs a negative pitch: straight up gives -90.
    const float pitch = glm::degrees(-std::asin(glm::clamp(d.y, -1.f, 1.f)));
    return quat_from_euler_degrees({pitch, yaw, 0.f});
}

}  // namespace

void Custom_AI_Car::on_update() {
    if (!can_run || index < 0 || index >= int(points.size()) || !points[index]) return;
    GameObject& self = object();
    const Vec3 target = points[index]->position();
    const float dt = delta_time();

    const Vec3 to_target = target - self.position();
    const float distance = glm::length(to_target);
    const float step = speed * dt;
    // The last step lands exactly on the point instead of overshooting it.
    self.set_position(distance <= step ? target : self.position() + to_target / distance * step);

    if (auto* controller = self.get_component<VehicleController>()) controller->throttle_input = 1.f;

    // Measured again after the move: on the point itself no direction is left to normalize, so the
    // rotation stays.
    const Vec3 ahead = target - self.position();
    if (glm::length(ahead) > 0.f)
        self.set_rotation(glm::slerp(self.rotation(), look_rotation(ahead), glm::clamp(dt * speed, 0.f, 1.f)));

    if (glm::length(target - self.position()) < kArrivedDistance) {
        can_run = false;
        start_sequence("GoToNextPoint", GoToNextPoint());
    }
}

Sequence Custom_AI_Car::GoToNextPoint() {
    co_await next_frame();
    index += 1;
    if (index >= int(points.size())) index = 0;
    can_run = true;
}

}  // namespace velkaro
