#include "platform/vehicle/raycast_car.hpp"

namespace velkaro {
namespace {

constexpr btScalar edge_slack = 0.01f;
// The ground is gathered this much wider than the wheels reach, so that it
// serves a car for a few steps even at speed.
constexpr btScalar gather_margin = 2;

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

// A ray against triangles of a mesh as Bullet's own mesh ray test meets
// them: in the mesh's space, each hit handed on with its normal turned
// back into the world, so the wheel finds what it found walking the mesh.
struct MeshRay final : btTriangleRaycastCallback {
    MeshRay(const btVector3& from_local, const btVector3& to_local, btCollisionWorld::RayResultCallback& into,
            const btCollisionObject& object)
        : btTriangleRaycastCallback(from_local, to_local, into.m_flags), result(into), mesh(object) {
        m_hitFraction = into.m_closestHitFraction;
    }

    btScalar reportHit(const btVector3& normal_local, btScalar fraction, int part, int index) override {
        btCollisionWorld::LocalShapeInfo shape_info;
        shape_info.m_shapePart = part;
        shape_info.m_triangleIndex = index;
        const btVector3 normal = mesh.getWorldTransform().getBasis() * normal_local;
        btCollisionWorld::LocalRayResult hit(&mesh, &shape_info, normal, fraction);
        return result.addSingleResult(hit, true);
    }

    btCollisionWorld::RayResultCallback& result;
    const btCollisionObject& mesh;
};

// Copies out the triangles Bullet's mesh tree finds in a box.
struct TriangleCollector final : btTriangleCallback {
    explicit TriangleCollector(std::vector<WheelRaycaster::Triangle>& into) : found(into) {}
    void processTriangle(btVector3* corners, int part, int index) override {
        WheelRaycaster::Triangle t{{corners[0], corners[1], corners[2]}, corners[0], corners[0], part, index};
        for (const btVector3& c : t.corners) {
            t.low.setMin(c);
            t.high.setMax(c);
        }
        // Bullet takes a hit a hair past an edge as on the triangle.
        t.low -= btVector3(edge_slack, edge_slack, edge_slack);
        t.high += btVector3(edge_slack, edge_slack, edge_slack);
        found.push_back(t);
    }
    std::vector<WheelRaycaster::Triangle>& found;
};

bool boxes_overlap(const btVector3& low_a, const btVector3& high_a, const btVector3& low_b, const btVector3& high_b) {
    return low_a.x() <= high_b.x() && low_b.x() <= high_a.x() && low_a.y() <= high_b.y() && low_b.y() <= high_a.y() &&
           low_a.z() <= high_b.z() && low_b.z() <= high_a.z();
}

bool box_inside(const btVector3& low, const btVector3& high, const btVector3& outer_low, const btVector3& outer_high) {
    return outer_low.x() <= low.x() && outer_low.y() <= low.y() && outer_low.z() <= low.z() &&
           high.x() <= outer_high.x() && high.y() <= outer_high.y() && high.z() <= outer_high.z();
}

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
    if (gathered_ && gathered_revision_ == world_.statics_revision() &&
        box_inside(low, high, gathered_low_, gathered_high_))
        return;
    const btVector3 margin(gather_margin, gather_margin, gather_margin);
    gathered_ = true;
    gathered_low_ = low - margin;
    gathered_high_ = high + margin;
    gathered_revision_ = world_.statics_revision();
    world_.statics_in_box(gathered_low_, gathered_high_, bodies_);
    ground_.clear();
    triangles_.clear();
    for (btCollisionObject* object : bodies_) {
        Ground piece{object, object->getCollisionShape()->getShapeType() == TRIANGLE_MESH_SHAPE_PROXYTYPE, 0, 0};
        if (piece.mesh) gather_triangles(piece, gathered_low_, gathered_high_);
        ground_.push_back(piece);
    }
}

void WheelRaycaster::gather_triangles(Ground& piece, const btVector3& low, const btVector3& high) {
    // The box in the mesh's own space, grown to stay axis-aligned there.
    btVector3 local_low, local_high;
    btTransformAabb(low, high, 0, piece.object->getWorldTransform().inverse(), local_low, local_high);
    piece.first = int(triangles_.size());
    TriangleCollector collect(triangles_);
    static_cast<const btBvhTriangleMeshShape*>(piece.object->getCollisionShape())
        ->processAllTriangles(&collect, local_low, local_high);
    piece.count = int(triangles_.size()) - piece.first;
}

void* WheelRaycaster::castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) {
    WheelRayCallback hit(from, to, chassis_);
    btTransform from_placed, to_placed;
    from_placed.setIdentity();
    from_placed.setOrigin(from);
    to_placed.setIdentity();
    to_placed.setOrigin(to);
    for (const Ground& piece : ground_) {
        btCollisionObject* object = piece.object;
        btBroadphaseProxy* proxy = object->getBroadphaseHandle();
        btScalar along = 1;
        btVector3 normal;
        if (!proxy || !hit.needsCollision(proxy) ||
            !btRayAabb(from, to, proxy->m_aabbMin, proxy->m_aabbMax, along, normal))
            continue;
        if (!piece.mesh) {
            btCollisionWorld::rayTestSingle(from_placed, to_placed, object, object->getCollisionShape(),
                                            object->getWorldTransform(), hit);
            continue;
        }
        const btTransform to_local = object->getWorldTransform().inverse();
        MeshRay ray(to_local * from, to_local * to, hit, *object);
        btVector3 ray_low = ray.m_from, ray_high = ray.m_from;
        ray_low.setMin(ray.m_to);
        ray_high.setMax(ray.m_to);
        for (int i = piece.first; i < piece.first + piece.count; ++i) {
            Triangle& t = triangles_[i];
            if (boxes_overlap(ray_low, ray_high, t.low, t.high)) ray.processTriangle(t.corners, t.part, t.index);
        }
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
