/*
 * Turns collider and rigid body components into shapes and requests for the physics system.
 * Switching a component on or off does not build a body on the spot: it marks the owner, and the
 * physics system asks for the shapes at its next fixed step. A collider under a rigid body passes
 * its changes on to that body, while one that stands alone, or a trigger, owns a body itself.
 * Velocities are read from and written to the world directly, so they exist only as long as the
 * body does.
 */
#include "platform/collision/colliders.hpp"

#include "platform/collision/physics_system.hpp"
#include "platform/game_object.hpp"

namespace velkaro {
namespace {

// The object's scale as seen from `body_space` (null: the world).
Vec3 relative_scale(const GameObject& o, const GameObject* body_space) {
    // Multiplies the local scales up the parent chain, leaving out body_space itself. A scale of 2
    // under a parent scaled (1, 3, 1) gives (2, 6, 2). The signs are dropped so that a mirrored
    // object still gets positive sizes.
    Vec3 s(1);
    for (const GameObject* at = &o; at && at != body_space; at = at->parent()) s *= at->local_scale();
    return glm::abs(s);
}

// Where the collider's centre sits in the body's space; bodies do not scale.
void place(ShapeDesc& shape, const GameObject& o, const GameObject* body_space, const Vec3& center) {
    // Standing alone, the body takes the object's own position and rotation, so the offset needs
    // just the scale.
    if (!body_space) {
        shape.offset = center * relative_scale(o, nullptr);
        return;
    }
    // The centre goes out to world space and back through the body's position and rotation,
    // without its scale, since the sizes already hold the full scale. With an unturned body at
    // (10, 0, 0), a centre at (11, 0.5, 0) gets the offset (1, 0.5, 0).
    const Vec3 world = o.transform_point(center);
    shape.offset = glm::inverse(body_space->rotation()) * (world - body_space->position());
    shape.rotation = glm::inverse(body_space->rotation()) * o.rotation();
}

}  // namespace

Rigidbody* Collider::attached_rigidbody() const { return object().get_component_in_parent<Rigidbody>(); }

// A plain mark lets an existing body go on as it was; reshape forces a new one, which is needed
// when a collider joins a body already built without it.
void Collider::on_enable() {
    if (auto* physics = PhysicsSystem::current()) {
        Rigidbody* body = is_trigger ? nullptr : attached_rigidbody();
        // A collider that switches on under a live body changes that body's shape.
        if (body && body->active_and_enabled() && physics->body_of(*body) && !enabled_with_body_)
            physics->reshape(*body);
        else if (body) physics->mark_dirty(*body);
        else physics->mark_dirty(*this);
        enabled_with_body_ = body != nullptr;
    }
}

void Collider::on_disable() {
    if (auto* physics = PhysicsSystem::current()) {
        Rigidbody* body = is_trigger ? nullptr : attached_rigidbody();
        // A collider that stands alone keeps its body, merely switched off, so switching on again
        // is cheap. Under a rigid body that is going off as well, no reshape is needed, as that
        // body is switched off whole.
        if (!body) physics->set_body_enabled(*this, false);
        else if (body->active_and_enabled()) physics->reshape(*body);  // only this collider went
        enabled_with_body_ = false;
    }
}

void Collider::on_destroy() {
    if (auto* physics = PhysicsSystem::current()) physics->forget(*this);
}

ShapeDesc BoxCollider::shape(const GameObject* body_space) const {
    ShapeDesc s;
    s.kind = ShapeDesc::Kind::Box;
    s.half_extents = 0.5f * size * relative_scale(object(), nullptr);
    place(s, object(), body_space, center);
    return s;
}

ShapeDesc SphereCollider::shape(const GameObject* body_space) const {
    ShapeDesc s;
    s.kind = ShapeDesc::Kind::Sphere;
    const Vec3 scale = relative_scale(object(), nullptr);
    // A sphere cannot stretch, so the largest axis counts: radius 0.5 at scale (1, 2, 1) becomes
    // 1.
    s.radius = radius * std::max({scale.x, scale.y, scale.z});
    place(s, object(), body_space, center);
    return s;
}

ShapeDesc CapsuleCollider::shape(const GameObject* body_space) const {
    ShapeDesc s;
    s.kind = ShapeDesc::Kind::Capsule;
    const Vec3 scale = relative_scale(object(), nullptr);
    s.radius = radius * std::max(scale.x, scale.z);
    // The height includes both caps, so it cannot be less than twice the radius. Height 2 at a y
    // scale of 0.4 would be 0.8; with radius 0.5 it is raised to 1.
    s.height = std::max(height * scale.y, 2.f * s.radius);
    place(s, object(), body_space, center);
    return s;
}

ShapeDesc MeshCollider::shape(const GameObject* body_space) const {
    ShapeDesc s;
    s.kind = ShapeDesc::Kind::Mesh;
    const Vec3 scale = relative_scale(object(), nullptr);
    // A centre line takes precedence: when points are given, vertices and indices are not used.
    if (!points.empty()) {
        // A flat ribbon along the centre line, two triangles a stretch.
        for (size_t i = 0; i < points.size(); ++i) {
            // The direction runs from the point before to the point after, so the edge at a bend
            // lies between both stretches; the two ends use their one neighbour. Where it has no
            // horizontal part, the z axis stands in, as the cross product would be zero and could
            // not be normalised.
            const Vec3 ahead = points[std::min(i + 1, points.size() - 1)] - points[i > 0 ? i - 1 : 0];
            Vec3 side = glm::normalize(glm::cross(Vec3(0, 1, 0), ahead.x == 0 && ahead.z == 0 ? Vec3(0, 0, 1) : ahead));
            s.vertices.push_back((points[i] - side * (width * 0.5f)) * scale);
            s.vertices.push_back((points[i] + side * (width * 0.5f)) * scale);
        }
        for (uint32_t i = 0; i + 1 < points.size(); ++i) {
            // Each point gave two vertices, so stretch 0 uses 0 to 3 as the triangles 0, 2, 1 and
            // 1, 2, 3. This order makes both face upwards on a level road.
            const uint32_t a = 2 * i, b = a + 1, c = a + 2, d = a + 3;
            s.indices.insert(s.indices.end(), {a, c, b, b, c, d});
        }
    } else {
        for (auto& v : vertices) s.vertices.push_back(v * scale);
        for (int i : indices) s.indices.push_back(uint32_t(std::max(i, 0)));
    }
    place(s, object(), body_space, center);
    return s;
}

void Rigidbody::set_kinematic(bool kinematic) {
    // Stored even without a body, because the body takes the flag when it is built.
    kinematic_ = kinematic;
    if (auto* physics = PhysicsSystem::current()) physics->apply_kinematic(*this);
}

namespace {

// The body behind a rigid body, with the world it lives in; none without physics.
std::pair<PhysicsWorld*, BodyId> body_in_world(const Rigidbody& rb) {
    // The world is null whenever there is no body, so callers need to test only the world.
    PhysicsSystem* physics = PhysicsSystem::current();
    const BodyId id = physics ? physics->body_of(rb) : no_body;
    return {id ? &physics->world() : nullptr, id};
}

}  // namespace

Vec3 Rigidbody::velocity() const {
    auto [world, id] = body_in_world(*this);
    return world ? world->linear_velocity(id) : Vec3(0);
}

void Rigidbody::set_velocity(const Vec3& v) {
    // Without a body the value is dropped; it is not kept for a body made later.
    if (auto [world, id] = body_in_world(*this); world) world->set_linear_velocity(id, v);
}

Vec3 Rigidbody::angular_velocity() const {
    auto [world, id] = body_in_world(*this);
    return world ? world->angular_velocity(id) : Vec3(0);
}

void Rigidbody::set_angular_velocity(const Vec3& v) {
    if (auto [world, id] = body_in_world(*this); world) world->set_angular_velocity(id, v);
}

void Rigidbody::on_enable() {
    if (auto* physics = PhysicsSystem::current()) physics->mark_dirty(*this);
}

void Rigidbody::on_disable() {
    // The body stays in the world's keeping, switched off, and goes on when the component is
    // enabled again. Destroying the component is what removes it.
    if (auto* physics = PhysicsSystem::current()) physics->set_body_enabled(*this, false);
}

void Rigidbody::on_destroy() {
    if (auto* physics = PhysicsSystem::current()) physics->forget(*this);
}

VELKARO_COMPONENT(BoxCollider);
VELKARO_COMPONENT(SphereCollider);
VELKARO_COMPONENT(CapsuleCollider);
VELKARO_COMPONENT(MeshCollider);
VELKARO_COMPONENT(Rigidbody);

}  // namespace velkaro
