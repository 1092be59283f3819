/*
 * Converts between Euler angles in degrees and quaternions, and turns a direction into a heading.
 * Both ways use the same order, yaw * pitch * roll, and must change together.
 */
#include "platform/math.hpp"

#include <cmath>

namespace velkaro {
namespace {

float wrap_degrees(float d) {
    d = std::fmod(d, 360.f);
    if (d < 0) d += 360.f;
    // fmod keeps the sign, so -90 becomes 270. A tiny negative plus 360 can round to exactly 360,
    // which this brings back to 0.
    if (d >= 360.f) d -= 360.f;
    return d;
}

}  // namespace

Quat quat_from_euler_degrees(const Vec3& degrees) {
    const Vec3 r = glm::radians(degrees);
    const Quat yaw = glm::angleAxis(r.y, Vec3(0, 1, 0));
    const Quat pitch = glm::angleAxis(r.x, Vec3(1, 0, 0));
    const Quat roll = glm::angleAxis(r.z, Vec3(0, 0, 1));
    return yaw * pitch * roll;
}

Vec3 euler_degrees(const Quat& q) {
    // Decompose q = yaw(y) * pitch(x) * roll(z).
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    const float sp = -m[2][1];
    float pitch, yaw, roll;
    if (std::abs(sp) > 0.99999f) {
        pitch = std::copysign(glm::half_pi<float>(), sp);
        // Looking straight up or down, yaw and roll turn about the same axis, so roll is set to 0
        // and yaw takes both: at pitch 90, yaw 30 with roll 10 comes back as yaw 20.
        yaw = std::atan2(-m[0][2], m[0][0]);
        roll = 0.f;
    } else {
        pitch = std::asin(sp);
        yaw = std::atan2(m[2][0], m[2][2]);
        roll = std::atan2(m[0][1], m[1][1]);
    }
    return {wrap_degrees(glm::degrees(pitch)), wrap_degrees(glm::degrees(yaw)), wrap_degrees(glm::degrees(roll))};
}

float heading_degrees(const Vec3& direction) {
    return wrap_degrees(glm::degrees(std::atan2(direction.x, direction.z)));
}

}  // namespace velkaro
