// Bullet's raycast vehicle as the car model uses it: brakes are given in
// newtons (Bullet wants an impulse per internal step), the wheel rays meet
// only the static world (roads, kerbs; never another car, so no car body is
// walked), skipping trigger volumes and the layers the car may not touch, and
// a car whose body is out of the world (its object switched off) stands idle.
#pragma once
#include <array>
#include <vector>

#include "platform/physics/bullet.hpp"
#include "platform/physics/physics_world.hpp"

namespace velkaro {

class WheelRaycaster final : public btVehicleRaycaster {
public:
    WheelRaycaster(PhysicsWorld& world, const btRigidBody& chassis) : world_(world), chassis_(chassis) {}

    // Once a step, before the wheels cast: the static bodies within reach of
    // any wheel, so that four rays do not each walk the whole static world.
    void gather_ground(const btRaycastVehicle& car);
    void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override;

private:
    PhysicsWorld& world_;
    const btRigidBody& chassis_;
    std::vector<btCollisionObject*> ground_;
};

class RaycastCar final : public btRaycastVehicle {
public:
    static constexpr int wheel_count = 4;

    RaycastCar(btRigidBody* chassis, WheelRaycaster* raycaster);

    std::array<float, wheel_count> brake_force{};  // newtons per wheel

    void updateAction(btCollisionWorld* world, btScalar step) override;

private:
    WheelRaycaster& raycaster_;
};

}  // namespace velkaro
