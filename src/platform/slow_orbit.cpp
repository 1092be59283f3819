#include "platform/slow_orbit.hpp"

#include <cmath>

#include "platform/engine.hpp"
#include "platform/game_object.hpp"

namespace velkaro {

void SlowOrbit::on_update() {
    travelled_ += degrees_per_second * delta_time();
    place();
}

void SlowOrbit::place() {
    const float angle = (start_degrees + travelled_) * 3.14159265f / 180.f;
    const Vec3 at = centre + Vec3(std::sin(angle) * radius, height, std::cos(angle) * radius);
    const Vec3 target = centre + Vec3(0, look_height, 0);
    const Vec3 to = target - at;
    // A camera looks along its +z: heading about y, then pitch down towards the point.
    const float heading = std::atan2(to.x, to.z) * 180.f / 3.14159265f;
    const float pitch = -std::atan2(to.y, std::sqrt(to.x * to.x + to.z * to.z)) * 180.f / 3.14159265f;
    object().set_position(at);
    object().set_rotation(quat_from_euler_degrees({pitch, heading, 0}));
}

VELKARO_COMPONENT(SlowOrbit)

}  // namespace velkaro
