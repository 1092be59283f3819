/*
 * Turns a screen point into a world ray and makes what it hits the orbit's target. pick() casts
 * the ray from screen_ray(), climbs from the hit object to the nearest one that accepts()
 * approves, and raises Arrange only when the target changes.
 */
#include "presentation/rays.hpp"

#include <cmath>

#include "platform/camera.hpp"
#include "platform/collision/physics_system.hpp"
#include "platform/engine.hpp"
#include "platform/game_object.hpp"
#include "platform/screen.hpp"

namespace velkaro {

bool Rays::accepts(const GameObject& hit) const {
    // Layer 0 and an empty Tag stand for a condition not set. With layer 8 and Tag "Player" only
    // by_both can hold, so both must match.
    const bool by_tag = layer == 0 && !Tag.empty() && hit.tag() == Tag;
    const bool by_layer = Tag.empty() && layer != 0 && hit.layer() == layer;
    const bool by_both = hit.tag() == Tag && hit.layer() == layer;
    return by_tag || by_layer || by_both;
}

void screen_ray(const Camera& camera, Vec2 screen_point, Vec3& origin, Vec3& direction) {
    const Screen& screen = engine().screen();
    const float width = static_cast<float>(screen.width), height = static_cast<float>(screen.height);
    const float half_height = std::tan(glm::radians(camera.field_of_view) * 0.5f);
    const float aspect = height > 0.f ? width / height : 1.f;
    // The point on a plane one unit ahead. With a 90 degree field on a 200 by 100 screen, the
    // point (200, 50) gives (2, 0, 1).
    const Vec3 local((screen_point.x / width * 2.f - 1.f) * half_height * aspect,
                     (screen_point.y / height * 2.f - 1.f) * half_height, 1.f);
    const GameObject& eye = camera.object();
    origin = eye.position();
    direction = glm::normalize(eye.rotation() * local);
}

void Rays::pick(const Camera& camera, Vec2 screen_point, CamRotation& orbit) {
    screen_ray(camera, screen_point, ray_origin, ray_direction);
    PhysicsSystem* physics = PhysicsSystem::current();
    if (!physics) return;
    const std::optional<RaycastHit> hit = physics->raycast(ray_origin, ray_direction, reach);
    if (!hit || !hit->object) return;
    // A collider on a model's part picks the model it belongs to.
    GameObject* picked = hit->object;
    for (GameObject* o = picked; o; o = o->parent())
        if (accepts(*o)) {
            picked = o;
            break;
        }
    // Tested again because the climb leaves picked at the original hit when nothing on the way up
    // was accepted.
    if (accepts(*picked) && orbit.targetObject.get() != picked) {
        orbit.targetObject = picked;
        orbit.Arrange = true;
    }
    hitted = picked;
}

}  // namespace velkaro
