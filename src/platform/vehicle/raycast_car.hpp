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
    // any wheel, and of a road mesh the few triangles under the car, so that
    // four rays neither walk the whole static world nor each walk the mesh.
    // What was gathered around the car serves until it drives out of that
    // stretch or the static world changes.
    void gather_ground(const btRaycastVehicle& car);
    void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override;

    // A triangle of a mesh under the car, in the mesh's own space.
    struct Triangle {
        btVector3 corners[3];
        btVector3 low, high;  // its bounds, a little wider than its corners
        int part, index;      // where Bullet keeps it
    };

private:
    // A static body within reach; of a triangle mesh, its triangles there
    // (`first` .. `first + count` of the gathered ones).
    struct Ground {
        btCollisionObject* object;
        bool mesh;
        int first, count;
    };

    void gather_triangles(Ground& piece, const btVector3& low, const btVector3& high);

    PhysicsWorld& world_;
    const btRigidBody& chassis_;
    bool gathered_ = false;
    btVector3 gathered_low_, gathered_high_;  // the stretch gathered
    uint64_t gathered_revision_ = 0;          // of the static world, when gathered
    std::vector<btCollisionObject*> bodies_;
    std::vector<Ground> ground_;
    std::vector<Triangle> triangles_;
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
