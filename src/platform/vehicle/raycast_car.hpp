// Bullet's raycast vehicle as the car model uses it: brakes are given in
// newtons (Bullet wants an impulse per internal step), the wheel rays skip the
// car's own body, trigger volumes and the layers the car may not touch, and a
// car whose body is out of the world (its object switched off) stands idle.
#pragma once
#include <array>

#include "platform/physics/bullet.hpp"

namespace velkaro {

class WheelRaycaster final : public btVehicleRaycaster {
public:
    WheelRaycaster(btDynamicsWorld& world, const btRigidBody& chassis) : world_(world), chassis_(chassis) {}
    void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override;

private:
    btDynamicsWorld& world_;
    const btRigidBody& chassis_;
};

class RaycastCar final : public btRaycastVehicle {
public:
    static constexpr int wheel_count = 4;

    RaycastCar(btRigidBody* chassis, btVehicleRaycaster* raycaster);

    std::array<float, wheel_count> brake_force{};  // newtons per wheel

    void updateAction(btCollisionWorld* world, btScalar step) override;
};

}  // namespace velkaro
