/*
 * Between them these overrides decide what the wheels stand on and how hard they brake. During its
 * vehicle step Bullet calls castRay for each wheel; the callback sifts what the ray meets, and the
 * closest body left becomes the ground. updateAction first hands over the brakes, then runs that
 * step.
 */
#include "platform/vehicle/raycast_car.hpp"

namespace velkaro {
namespace {

struct WheelRayCallback final : btCollisionWorld::ClosestRayResultCallback {
    WheelRayCallback(const btVector3& from, const btVector3& to, const btRigidBody& car_body)
        : ClosestRayResultCallback(from, to), chassis(car_body) {
        // Taking over the chassis's group and mask makes the ray meet the layers the body itself
        // meets. Without a proxy Bullet's default filter stays.
        if (const btBroadphaseProxy* proxy = car_body.getBroadphaseHandle()) {
            m_collisionFilterGroup = proxy->m_collisionFilterGroup;
            m_collisionFilterMask = proxy->m_collisionFilterMask;
        }
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* other = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (other == &chassis || !other->hasContactResponse()) return false;
        return ClosestRayResultCallback::needsCollision(proxy);
    }

    const btRigidBody& chassis;
};

}  // namespace

void* WheelRaycaster::castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) {
    WheelRayCallback hit(from, to, chassis_);
    world_.rayTest(from, to, hit);
    if (!hit.hasHit()) return nullptr;
    // The wheel's friction needs a rigid body to push against.
    const btRigidBody* ground = btRigidBody::upcast(hit.m_collisionObject);
    // Null tells Bullet that the wheel is in the air, so a plain collision object carries no car.
    if (!ground) return nullptr;
    result.m_hitPointInWorld = hit.m_hitPointWorld;
    result.m_hitNormalInWorld = hit.m_hitNormalWorld.normalized();
    result.m_distFraction = hit.m_closestHitFraction;
    return const_cast<btRigidBody*>(ground);
}

RaycastCar::RaycastCar(btRigidBody* chassis, btVehicleRaycaster* raycaster)
    : btRaycastVehicle(btVehicleTuning{}, chassis, raycaster) {
    // Axis numbers for right, up and forward: x, y and z.
    setCoordinateSystem(0, 1, 2);
}

void RaycastCar::updateAction(btCollisionWorld* world, btScalar step) {
    // Pushing a body that is out of the world would only pile up speed for later.
    if (!getRigidBody()->getBroadphaseHandle()) return;
    // Impulse is force times time: 3000 N over a 0.02 s step gives 60. It has to be set before the
    // base step, which uses it.
    for (int i = 0; i < getNumWheels(); ++i) setBrake(brake_force[i] * step, i);
    btRaycastVehicle::updateAction(world, step);
}

}  // namespace velkaro
