#include "presentation/ground_shadow.hpp"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/collision/colliders.hpp"
#include "platform/collision/physics_system.hpp"
#include "platform/game_object.hpp"
#include "platform/mesh_renderer.hpp"

namespace velkaro {

VELKARO_COMPONENT(GroundShadow);

namespace {

// Just over the surface, so the shadow never fights the road for its pixels.
constexpr float lift = 0.04f;
// How far above the ground the parent may be and still cast its full shadow.
constexpr float full_height = 0.6f;

// The point of the parent's collision box lowest in its own space: the ray
// starts just under it, so it never meets the car that casts it.
Vec3 underside(const GameObject& parent) {
    const BoxCollider* box = parent.get_component<BoxCollider>();
    const Vec3 local = box ? box->center - Vec3(0.f, box->size.y * 0.5f, 0.f) : Vec3(0.f);
    return parent.transform_point(local);
}

}  // namespace

void GroundShadow::on_start() {
    rest_position_ = object().local_position();
    rest_rotation_ = object().local_rotation();
    rest_scale_ = object().local_scale();
    if (MeshRenderer* mr = object().get_component<MeshRenderer>(); mr && mr->material)
        full_alpha_ = mr->material->color.a;
}

void GroundShadow::on_late_update() {
    GameObject* parent = object().parent();
    PhysicsSystem* physics = PhysicsSystem::current();
    if (!parent || !physics || !parent->get_component<Rigidbody>()) return rest();

    const Vec3 up(0.f, 1.f, 0.f);
    const Vec3 from = underside(*parent) - up * 0.02f;
    const std::optional<RaycastHit> hit = physics->raycast(from, -up, reach);
    if (!hit || hit->normal.y < 0.3f) return show(0.f);

    // The parent's heading laid on the surface it is over.
    const Vec3 normal = glm::normalize(hit->normal);
    Vec3 forward = parent->forward() - normal * glm::dot(parent->forward(), normal);
    if (glm::length(forward) < 1e-4f) forward = glm::cross(parent->right(), normal);
    forward = glm::normalize(forward);
    const Vec3 right = glm::cross(normal, forward);
    const Quat flat = glm::quat_cast(glm::mat3(right, normal, forward));

    // Rising, it fades out and draws in towards the middle.
    const float height = std::max(0.f, hit->distance - full_height);
    const float strength = std::clamp(1.f - height / std::max(reach - full_height, 0.1f), 0.f, 1.f);
    object().set_position(hit->point + normal * lift);
    object().set_rotation(flat * rest_rotation_);
    object().set_local_scale(rest_scale_ * (0.6f + 0.4f * strength));
    show(strength);
}

void GroundShadow::rest() {
    object().set_local_position(rest_position_);
    object().set_local_rotation(rest_rotation_);
    object().set_local_scale(rest_scale_);
    show(1.f);
}

void GroundShadow::show(float strength) {
    if (strength == shown_) return;
    shown_ = strength;
    MeshRenderer* mr = object().get_component<MeshRenderer>();
    if (!mr) return;
    mr->set_enabled(strength > 0.f);
    if (strength > 0.f) mr->own_material().color.a = full_alpha_ * strength;
}

}  // namespace velkaro
