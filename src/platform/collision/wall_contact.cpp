/*
 * Finds where a body touches another by reading the contact manifolds Bullet keeps from its last
 * step; it runs no collision test of its own. Both public functions share deepest_contact and
 * differ in the filter they pass. No physics, no body yet or no fitting contact all give an empty
 * result.
 */
#include "platform/collision/wall_contact.hpp"

#include <cmath>
#include <utility>

#include "platform/collision/colliders.hpp"
#include "platform/collision/physics_system.hpp"
#include "platform/physics/bullet.hpp"
#include "platform/physics/bullet_math.hpp"

namespace velkaro {
namespace {
constexpr float touching = 0.04f;  // metres apart at most
// An upward part of 0.6 is a normal about 37 degrees above level. wall_contact compares the
// absolute value, so contacts facing steeply down are refused as well.
constexpr float side_on = 0.6f;    // a contact facing up more than this is ground, not wall

// The deepest contact of `body` with another body that `counts`, and that other body.
template <class Counts>
std::optional<std::pair<BodyContact, const btCollisionObject*>> deepest_contact(const Rigidbody& body, Counts counts) {
    PhysicsSystem* physics = PhysicsSystem::current();
    if (!physics) return std::nullopt;
    const BodyId id = physics->body_of(body);
    const btRigidBody* own = id == no_body ? nullptr : physics->world().bullet_body(id);
    if (!own) return std::nullopt;
    btDispatcher& dispatcher = *physics->world().bullet().getDispatcher();
    std::optional<std::pair<BodyContact, const btCollisionObject*>> deepest;
    float depth = touching;
    for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(m);
        const bool own_is_a = manifold.getBody0() == own;
        if (!own_is_a && manifold.getBody1() != own) continue;
        const btCollisionObject* other = own_is_a ? manifold.getBody1() : manifold.getBody0();
        // Triggers have no contact response, so they are passed over here.
        if (!other->hasContactResponse()) continue;
        for (int c = 0; c < manifold.getNumContacts(); ++c) {
            const btManifoldPoint& point = manifold.getContactPoint(c);
            // Bullet's normal points from the second body to the first.
            const btVector3 out = own_is_a ? point.m_normalWorldOnB : -point.m_normalWorldOnB;
            // Distances below zero are overlaps. The limit starts at 0.04 and tightens with each
            // hit: a gap of 0.03 is taken, then an overlap of -0.01 replaces it, and after that
            // 0.02 is refused.
            if (point.getDistance() > depth || !counts(*other, to_glm(out))) continue;
            depth = point.getDistance();
            deepest = {{to_glm(own_is_a ? point.getPositionWorldOnB() : point.getPositionWorldOnA()), to_glm(out), {}},
                       other};
        }
    }
    return deepest;
}

}  // namespace

std::optional<WallContact> wall_contact(const Rigidbody& body) {
    const auto found = deepest_contact(body, [](const btCollisionObject& other, Vec3 out) {
        return other.isStaticObject() && std::abs(out.y) <= side_on;
    });
    if (!found) return std::nullopt;
    return WallContact{found->first.point, found->first.normal};
}

std::optional<BodyContact> moving_body_contact(const Rigidbody& body) {
    auto found = deepest_contact(body, [](const btCollisionObject& other, Vec3) { return !other.isStaticObject(); });
    if (!found) return std::nullopt;
    // The upcast gives null for anything but a rigid body; other_velocity then stays zero.
    if (const btRigidBody* other = btRigidBody::upcast(found->second))
        found->first.other_velocity = to_glm(other->getLinearVelocity());
    return found->first;
}

}  // namespace velkaro
