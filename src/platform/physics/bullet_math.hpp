// Conversions between the game's glm maths and Bullet's.
#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/physics/bullet.hpp"

namespace velkaro {

inline btVector3 to_bullet(glm::vec3 v) { return {v.x, v.y, v.z}; }
// Bullet's constructor takes w last and glm's takes it first, so the order differs from the one in
// to_glm below.
inline btQuaternion to_bullet(glm::quat q) { return {q.x, q.y, q.z, q.w}; }
inline btTransform to_bullet(glm::vec3 position, glm::quat rotation) {
    // Normalised, so that a drifted quaternion still gives a pure rotation.
    return btTransform(to_bullet(glm::normalize(rotation)), to_bullet(position));
}
inline glm::vec3 to_glm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline glm::quat to_glm(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

}  // namespace velkaro
