// Colliders and rigid bodies: the engine components that give objects a
// place in the physics world. A collider with no rigid body above it is
// static (or a trigger zone); the colliders below a rigid body make up that
// body's shape. Trigger colliders always stand on their own and follow their object.
#pragma once
#include <vector>

#include "platform/component.hpp"
#include "platform/math.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class Rigidbody;
struct ShapeDesc;

class Collider : public Component {
public:
    bool is_trigger = false;
    Vec3 center{0};  // offset from the object, in its own space
    // Grip of a collider that stands alone (a wall, the ground); 0 is ice.
    // A low one lets a car that touches it slide along instead of sticking.
    float friction = 0.5f;

    // The rigid body this collider belongs to, if any (on its object or above).
    Rigidbody* attached_rigidbody() const;
    // The collider's shape in the space of the rigid body's object, or of its
    // own object when it stands alone (null), sized by the scales between.
    virtual ShapeDesc shape(const GameObject* body_space) const = 0;

    void on_enable() override;
    void on_disable() override;
    void on_destroy() override;

    static void describe(Description<Collider>& d) {
        d.field("is_trigger", &Collider::is_trigger)
            .field("center", &Collider::center)
            .field("friction", &Collider::friction);
    }

private:
    bool enabled_with_body_ = false;
};

class BoxCollider final : public Collider {
public:
    Vec3 size{1};
    ShapeDesc shape(const GameObject* body_space) const override;
    static void describe(Description<BoxCollider>& d) { d.inherit<Collider>().field("size", &BoxCollider::size); }
};

class SphereCollider final : public Collider {
public:
    float radius = 0.5f;
    ShapeDesc shape(const GameObject* body_space) const override;
    static void describe(Description<SphereCollider>& d) {
        d.inherit<Collider>().field("radius", &SphereCollider::radius);
    }
};

// Upright capsule (along the object's y axis); height includes the caps.
class CapsuleCollider final : public Collider {
public:
    float radius = 0.5f;
    float height = 2.f;
    ShapeDesc shape(const GameObject* body_space) const override;
    static void describe(Description<CapsuleCollider>& d) {
        d.inherit<Collider>().field("radius", &CapsuleCollider::radius).field("height", &CapsuleCollider::height);
    }
};

// Triangles for roads and ground; a road ribbon is described by its centre
// line `points` and `width` (flat, local to the object).
class MeshCollider final : public Collider {
public:
    std::vector<Vec3> vertices;
    std::vector<int> indices;
    std::vector<Vec3> points;
    float width = 10.f;
    ShapeDesc shape(const GameObject* body_space) const override;
    static void describe(Description<MeshCollider>& d) {
        d.inherit<Collider>()
            .field("vertices", &MeshCollider::vertices)
            .field("indices", &MeshCollider::indices)
            .field("points", &MeshCollider::points)
            .field("width", &MeshCollider::width);
    }
};

class Rigidbody final : public Component {
public:
    float mass = 1.f;
    float drag = 0.f;
    float angular_drag = 0.05f;

    bool is_kinematic() const { return kinematic_; }
    // Switching to kinematic drops whatever motion the body had.
    void set_kinematic(bool kinematic);
    Vec3 velocity() const;
    void set_velocity(const Vec3& v);
    Vec3 angular_velocity() const;
    void set_angular_velocity(const Vec3& v);

    void on_enable() override;
    void on_disable() override;
    void on_destroy() override;

    static void describe(Description<Rigidbody>& d) {
        d.field("mass", &Rigidbody::mass)
            .field("is_kinematic", &Rigidbody::kinematic_)
            .field("drag", &Rigidbody::drag)
            .field("angular_drag", &Rigidbody::angular_drag);
    }

private:
    bool kinematic_ = false;
};

}  // namespace velkaro
