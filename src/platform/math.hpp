// Vectors, rotations and colours of the game world (y is up, +z is forward).
#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace velkaro {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;
using Color = glm::vec4;  // r, g, b, a in 0..1
using Mat4 = glm::mat4;

// Rotation from angles in degrees applied as yaw (y), pitch (x), roll (z).
Quat quat_from_euler_degrees(const Vec3& degrees);
// The inverse: angles in degrees, each in [0, 360).
Vec3 euler_degrees(const Quat& q);
// The compass heading of a direction, in degrees in [0, 360): 0 along +z, 90 along +x.
float heading_degrees(const Vec3& direction);

}  // namespace velkaro
