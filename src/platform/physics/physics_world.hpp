// The physics of a scene: rigid bodies, trigger volumes, collision layers and
// raycasts on Bullet, stepped at the game's fixed physics step. Bodies know
// nothing of objects; each carries an opaque user id that the engine's
// rigid-body and collider components map back to their object.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/physics/bullet.hpp"
#include "platform/physics/shapes.hpp"

namespace velkaro {

class StaticSetBroadphase;

// A body to add. Mass 0 is static (roads, walls, zones); a kinematic body is
// moved only by set_transform and pushes dynamic ones out of its way. A mesh on
// a body that moves collides as the convex hull of its vertices.
struct BodyDesc {
    std::vector<ShapeDesc> shapes;
    float mass = 0.0f;
    bool kinematic = false;
    bool trigger = false;  // reports entries, pushes nothing
    int layer = 0;         // 0..31
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    uint64_t user_id = 0;
    float friction = 0.5f;
    float restitution = 0.0f;
    float linear_damping = 0.0f;
    float angular_damping = 0.05f;
};

// 0 is never a body: add_body returns it for a description it refuses.
using BodyId = uint32_t;
constexpr BodyId no_body = 0;

// A pair that started touching, by user id. For a trigger entry, `a` is the trigger.
struct ContactEvent {
    uint64_t a = 0;
    uint64_t b = 0;
    bool operator==(const ContactEvent&) const = default;
};

struct RayHit {
    bool hit = false;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
    uint64_t user_id = 0;
    BodyId body = no_body;
};

class PhysicsWorld {
public:
    PhysicsWorld();  // gravity 9.81 down the y axis
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    BodyId add_body(const BodyDesc& desc);
    void remove_body(BodyId body);
    bool has_body(BodyId body) const;

    // A disabled body (its object is inactive) is out of the world: no
    // contacts, no trigger entries, no ray hits. Overlapping again after
    // re-enabling is a new entry.
    void set_enabled(BodyId body, bool enabled);
    bool is_enabled(BodyId body) const;

    // Places a body. A dynamic body is teleported and keeps its velocity unless
    // `stop` is set; a kinematic body travels there during the next step,
    // pushing what is in its way, or jumps there without pushing when `stop` is set.
    void set_transform(BodyId body, glm::vec3 position, glm::quat rotation, bool stop = false);
    glm::vec3 position(BodyId body) const;
    glm::quat rotation(BodyId body) const;

    glm::vec3 linear_velocity(BodyId body) const;
    void set_linear_velocity(BodyId body, glm::vec3 velocity);
    glm::vec3 angular_velocity(BodyId body) const;
    void set_angular_velocity(BodyId body, glm::vec3 velocity);

    // Making a body kinematic drops any motion it had.
    void set_kinematic(BodyId body, bool kinematic);
    bool is_kinematic(BodyId body) const;
    void set_mass(BodyId body, float mass);  // 0 makes it static
    float mass(BodyId body) const;
    uint64_t user_id(BodyId body) const;

    // Symmetric rule table over layers 0..31; every pair collides by default.
    // The rules hold for solid contacts, trigger entries and the wheels' rays.
    void set_layer_collision(int layer_a, int layer_b, bool collide);
    bool layers_collide(int layer_a, int layer_b) const;

    // One fixed step of `dt` seconds of game time; refills the entry lists.
    void step(float dt);
    // Trigger with a non-trigger body, started overlapping during the last step.
    const std::vector<ContactEvent>& trigger_entries() const { return trigger_entries_; }
    // Two solid bodies, started touching during the last step.
    const std::vector<ContactEvent>& collision_entries() const { return collision_entries_; }

    // The nearest body on the segment whose layer is in `layer_mask`
    // (bit n for layer n); trigger volumes only when asked.
    RayHit raycast(glm::vec3 from, glm::vec3 to, uint32_t layer_mask = ~0u, bool hit_triggers = false) const;

    // The static bodies (roads, kerbs, walls) whose bounds overlap the box,
    // found without walking the bodies that move; `found` is refilled.
    void statics_in_box(const btVector3& aabb_min, const btVector3& aabb_max, std::vector<btCollisionObject*>& found);
    // Changes whenever what statics_in_box could find may have changed (a
    // body added, removed, switched, reshaped or moved while not dynamic, a
    // layer rule): what was found under an older count may be gone.
    uint64_t statics_revision() const { return statics_revision_; }

    // For the car model, which builds Bullet's raycast vehicle on this world.
    // A body's broadphase filter group is the bit of its layer, its filter mask
    // the layers it collides with; trigger volumes have no contact response.
    btDiscreteDynamicsWorld& bullet();
    btRigidBody* bullet_body(BodyId body);  // null for an unknown body
    // The body behind a Bullet object of this world, or no_body.
    static BodyId body_of(const btCollisionObject& object);

private:
    struct Body;
    struct Pair {
        BodyId first, second;
        auto operator<=>(const Pair&) const = default;
    };

    Body* find(BodyId body, const char* operation);
    const Body* find(BodyId body, const char* operation) const;
    void put_in_world(Body& body);
    void take_out_of_world(Body& body);
    void apply_kind(Body& body);
    void change_kind(Body& body, float mass, bool kinematic);
    void wake_bodies_near(const Body& body);
    void forget_pairs_of(BodyId body);
    void collect_entries();

    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<StaticSetBroadphase> broadphase_;
    std::unique_ptr<btOverlapFilterCallback> pair_filter_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;

    std::vector<std::unique_ptr<Body>> bodies_;  // by id - 1; null once removed
    uint32_t layer_masks_[32];                   // bit n of entry m: layers m and n collide
    std::vector<Pair> touching_solids_;          // sorted
    std::vector<Pair> touching_triggers_;        // sorted; first is the trigger
    std::vector<ContactEvent> trigger_entries_;
    std::vector<ContactEvent> collision_entries_;
    uint64_t statics_revision_ = 0;
};

}  // namespace velkaro
