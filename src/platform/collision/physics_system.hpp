// Binds the physics world to the scene: colliders and rigid bodies become
// bodies, dynamic bodies move their objects after each step, objects the game
// moves are carried into the world, and trigger entries and first contacts
// reach the components of both objects.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/collision/colliders.hpp"
#include "platform/engine.hpp"
#include "platform/physics/physics_world.hpp"

namespace velkaro {

struct RaycastHit {
    GameObject* object = nullptr;
    Collider* collider = nullptr;
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0.f;
};

class PhysicsSystem final : public EngineSystem {
public:
    explicit PhysicsSystem(Engine& engine);
    ~PhysicsSystem() override;

    // The physics of this run, or null where none runs (then colliders are inert).
    static PhysicsSystem* current();

    PhysicsWorld& world() { return world_; }
    void fixed_step(float dt) override;

    // Layers that never touch each other; the rule holds for every later run too.
    static void ignore_layer_collision(int layer_a, int layer_b, bool ignore = true);

    std::optional<RaycastHit> raycast(const Vec3& origin, const Vec3& direction, float max_distance,
                                      std::uint32_t layer_mask = ~0u);

    // The body behind a collider or rigid body (no_body when it has none yet).
    BodyId body_of(const Component& c) const;

    // Components tell the system that their body must be (re)built or dropped.
    void mark_dirty(Component& owner);
    // A collider under a rigid body came or went: its body is built anew.
    void reshape(Component& owner);
    void set_body_enabled(Component& owner, bool enabled);
    void forget(Component& owner);
    void apply_kinematic(Rigidbody& body);

private:
    struct Body {
        BodyId id = no_body;
        bool dynamic = false;
        bool rigidbody = false;
        bool enabled = true;
        std::uint64_t stamp = 0;  // the object's transform stamp when last synced
        Vec3 last_position{0};
        Quat last_rotation{1, 0, 0, 0};
        const Component* owner = nullptr;
    };
    Body* find(const Component& owner);
    const Body* find(const Component& owner) const;
    void drop(const Component& owner);
    void rebuild(Component& owner);
    void push_moved_objects();
    void pull_dynamic_bodies();
    void dispatch(const ContactEvent& e, bool trigger);
    Collider* collider_for(std::uint64_t user_id) const;

    Engine& engine_;
    PhysicsWorld world_;
    // Walked every step, so kept side by side; the index finds one by owner.
    std::vector<Body> bodies_;
    std::unordered_map<const Component*, std::size_t> body_index_;
    std::vector<Ref<Component>> dirty_;            // to rebuild at the next step, in the order marked
    std::unordered_set<std::uint64_t> dirty_ids_;  // the same, by user id: a scene marks thousands
    std::set<const Component*> shape_changed_;
};

}  // namespace velkaro
