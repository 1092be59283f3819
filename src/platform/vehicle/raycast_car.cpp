#include "platform/vehicle/raycast_car.hpp"

namespace velkaro {
namespace {

struct WheelRayCallback final : btCollisionWorld::ClosestRayResultCallback {
    WheelRayCallback(const btVector3& from, const btVector3& to, const btRigidBody& car_body)
        : ClosestRayResultCallback(from, to), chassis(car_body) {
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

void WheelRaycaster::gather_ground(const btRaycastVehicle& car) {
    const btTransform& placed = car.getChassisWorldTransform();
    btVector3 low(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT), high = -low;
    for (int i = 0; i < car.getNumWheels(); ++i) {
        // A wheel's ray starts at its mount and reaches this far, whichever way the car lies.
        const btWheelInfo& wheel = car.getWheelInfo(i);
        const btVector3 mount = placed * wheel.m_chassisConnectionPointCS;
        const btScalar reach = wheel.getSuspensionRestLength() + wheel.m_wheelsRadius;
        low.setMin(mount - btVector3(reach, reach, reach));
        high.setMax(mount + btVector3(reach, reach, reach));
    }
    world_.statics_in_box(low, high, ground_);
}

void* WheelRaycaster::castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) {
    WheelRayCallback hit(from, to, chassis_);
    btTransform from_placed, to_placed;
    from_placed.setIdentity();
    from_placed.setOrigin(from);
    to_placed.setIdentity();
    to_placed.setOrigin(to);
    for (btCollisionObject* object : ground_) {
        btBroadphaseProxy* proxy = object->getBroadphaseHandle();
        btScalar along = 1;
        btVector3 normal;
        if (!proxy || !hit.needsCollision(proxy) ||
            !btRayAabb(from, to, proxy->m_aabbMin, proxy->m_aabbMax, along, normal))
            continue;
        btCollisionWorld::rayTestSingle(from_placed, to_placed, object, object->getCollisionShape(),
                                        object->getWorldTransform(), hit);
    }
    if (!hit.hasHit()) return nullptr;
    // The wheel's friction needs a rigid body to push against.
    const btRigidBody* ground = btRigidBody::upcast(hit.m_collisionObject);
    if (!ground) return nullptr;
    result.m_hitPointInWorld = hit.m_hitPointWorld;
    result.m_hitNormalInWorld = hit.m_hitNormalWorld.normalized();
    result.m_distFraction = hit.m_closestHitFraction;
    return const_cast<btRigidBody*>(ground);
}

RaycastCar::RaycastCar(btRigidBody* chassis, WheelRaycaster* raycaster)
    : btRaycastVehicle(btVehicleTuning{}, chassis, raycaster), raycaster_(*raycaster) {
    setCoordinateSystem(0, 1, 2);
}

void RaycastCar::updateAction(btCollisionWorld* world, btScalar step) {
    // Pushing a body that is out of the world would only pile up speed for later.
    if (!getRigidBody()->getBroadphaseHandle()) return;
    for (int i = 0; i < getNumWheels(); ++i) setBrake(brake_force[i] * step, i);
    raycaster_.gather_ground(*this);
    btRaycastVehicle::updateAction(world, step);
}

}  // namespace velkaro
