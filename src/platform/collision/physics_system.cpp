/*
 * Keeps one physics body per owning component and carries poses between the game's objects and the
 * world. Components mark themselves dirty, and the next fixed step rebuilds those bodies, pushes
 * objects the game moved into the world, steps it, pulls the moving bodies back and then reports
 * new contacts. Bodies sit in a dense list with an index by owner, and the two must change
 * together. The world knows an owner by a number made from its handle, which is turned back into a
 * component when a contact or ray hit comes in.
 */
#include "platform/collision/physics_system.hpp"

#include <array>

#include "platform/log.hpp"
#include "platform/physics/bullet.hpp"

namespace velkaro {
namespace {

PhysicsSystem* g_physics = nullptr;

// Layer pairs that never touch, kept for every world of the run.
std::array<std::uint32_t, 32>& ignored_layers() {
    // Bit b of entry a means that layers a and b ignore each other; the pair is kept in both
    // entries. Being static, the table outlives a single physics system.
    static std::array<std::uint32_t, 32> masks{};
    return masks;
}

std::uint64_t user_id_of(const Component& c) {
    const Handle h = c.handle();
    // The generation fills the upper 32 bits and the slot the lower: generation 3, slot 7 gives 3
    // * 2^32 + 7. component_of must take it apart the same way.
    return (std::uint64_t(h.generation) << 32) | h.slot;
}

Component* component_of(std::uint64_t user_id) {
    const Handle h{std::uint32_t(user_id & 0xffffffffu), std::uint32_t(user_id >> 32)};
    return dynamic_cast<Component*>(resolve_handle(h));
}

bool moved(const Vec3& a, const Vec3& b, const Quat& qa, const Quat& qb) {
    // A quaternion and its negative are the same rotation, hence the absolute value. The limit on
    // the dot product lets turns below roughly 0.16 degrees pass as unmoved.
    return glm::distance(a, b) > 1e-5f || std::abs(glm::dot(qa, qb)) < 1.f - 1e-6f;
}

}  // namespace

PhysicsSystem::PhysicsSystem(Engine& engine) : engine_(engine) {
    g_physics = this;
    engine_.add_system(this);
    // A new world knows no ignored pairs, so those set earlier in the run are applied again.
    for (int a = 0; a < 32; ++a)
        for (int b = 0; b < 32; ++b)
            if (ignored_layers()[a] & (1u << b)) world_.set_layer_collision(a, b, false);
}

PhysicsSystem::~PhysicsSystem() {
    // Whatever drives a body (a car's wheels) lets go before the world goes.
    for (const Body& body : bodies_)
        if (dynamic_cast<const Rigidbody*>(body.owner))
            for (auto& c : body.owner->object().components()) c->call("physics_body_replaced");
    engine_.remove_system(this);
    // Cleared only if this system is still the current one, so that a newer one made before this
    // went away stays in place.
    if (g_physics == this) g_physics = nullptr;
}

PhysicsSystem* PhysicsSystem::current() { return g_physics; }

void PhysicsSystem::ignore_layer_collision(int layer_a, int layer_b, bool ignore) {
    if (layer_a < 0 || layer_a > 31 || layer_b < 0 || layer_b > 31) {
        log_line("no collision layer " + std::to_string(layer_a) + " or " + std::to_string(layer_b));
        return;
    }
    auto& masks = ignored_layers();
    if (ignore) {
        masks[layer_a] |= 1u << layer_b;
        masks[layer_b] |= 1u << layer_a;
    } else {
        masks[layer_a] &= ~(1u << layer_b);
        masks[layer_b] &= ~(1u << layer_a);
    }
    // Applied to the running world at once; without one the table alone remembers it for the next.
    if (g_physics) g_physics->world_.set_layer_collision(layer_a, layer_b, !ignore);
}

PhysicsSystem::Body* PhysicsSystem::find(const Component& owner) {
    // The pointer leads into the body list, so it must not be held across anything that adds or
    // drops a body.
    const auto it = body_index_.find(&owner);
    return it == body_index_.end() ? nullptr : &bodies_[it->second];
}

const PhysicsSystem::Body* PhysicsSystem::find(const Component& owner) const {
    const auto it = body_index_.find(&owner);
    return it == body_index_.end() ? nullptr : &bodies_[it->second];
}

// The last body takes the place of the one dropped.
void PhysicsSystem::drop(const Component& owner) {
    const auto it = body_index_.find(&owner);
    if (it == body_index_.end()) return;
    const std::size_t place = it->second;
    body_index_.erase(it);
    // With A, B, C in the list, dropping A puts C in place 0 and points C's index there. If the
    // dropped body is the last one there is nothing to move.
    if (place + 1 != bodies_.size()) {
        bodies_[place] = bodies_.back();
        body_index_[bodies_[place].owner] = place;
    }
    bodies_.pop_back();
}

BodyId PhysicsSystem::body_of(const Component& c) const {
    const Body* body = find(c);
    return body ? body->id : no_body;
}

void PhysicsSystem::reshape(Component& owner) {
    // The extra note makes rebuild discard the old body; a mark alone would just switch it back
    // on.
    shape_changed_.insert(&owner);
    mark_dirty(owner);
}

void PhysicsSystem::mark_dirty(Component& owner) {
    // The set of ids keeps an owner from being listed twice before the next step, however often it
    // is marked.
    if (dirty_ids_.insert(user_id_of(owner)).second) dirty_.push_back(&owner);
}

void PhysicsSystem::set_body_enabled(Component& owner, bool enabled) {
    Body* body = find(owner);
    if (!body) return;
    body->enabled = enabled;
    world_.set_enabled(body->id, enabled);
}

void PhysicsSystem::forget(Component& owner) {
    const Body* body = find(owner);
    if (!body) return;
    // The world lets go first, because the pointer refers to the entry that drop overwrites.
    world_.remove_body(body->id);
    drop(owner);
}

void PhysicsSystem::apply_kinematic(Rigidbody& body) {
    if (const BodyId id = body_of(body)) world_.set_kinematic(id, body.is_kinematic());
}

// Brings the owner's body in line with its component: it switches the old one back on, replaces
// it, or leaves none if the owner is off.
void PhysicsSystem::rebuild(Component& owner) {
    const BodyId old = body_of(owner);
    if (old && owner.active_and_enabled() && !shape_changed_.count(&owner)) {
        set_body_enabled(owner, true);  // back on: the same body goes on
        return;
    }
    // Forgotten before any later return, so one change of shape causes one new body.
    shape_changed_.erase(&owner);
    // Read while the old body still exists, so that a car whose shape changes keeps its speed.
    const Vec3 velocity = old ? world_.linear_velocity(old) : Vec3(0);
    // Whatever drives the old body (a car's wheels) lets go of it first.
    if (old && dynamic_cast<Rigidbody*>(&owner)) engine_.send_message(owner.object(), "physics_body_replaced");
    forget(owner);
    if (!owner.active_and_enabled()) return;
    GameObject& o = owner.object();

    BodyDesc desc;
    desc.layer = o.layer();
    desc.position = o.position();
    desc.rotation = o.rotation();
    desc.user_id = user_id_of(owner);
    bool dynamic = false;
    if (auto* rb = dynamic_cast<Rigidbody*>(&owner)) {
        // Colliders under a second Rigidbody further down belong to that one and are left out, as
        // are triggers, which have bodies of their own.
        for (Collider* c : o.get_components_in_children<Collider>())
            if (!c->is_trigger && c->enabled() && c->attached_rigidbody() == rb) {
                forget(*c);  // it stood alone until its body came
                desc.shapes.push_back(c->shape(&o));
            }
        desc.mass = rb->mass;
        desc.kinematic = rb->is_kinematic();
        desc.linear_damping = rb->drag;
        desc.angular_damping = rb->angular_drag;
        dynamic = true;
        if (desc.shapes.empty()) return;  // a body with nothing to collide with
    } else if (auto* c = dynamic_cast<Collider*>(&owner)) {
        if (Rigidbody* body = c->is_trigger ? nullptr : c->attached_rigidbody()) {
            // The collider gets no body of its own. The reshape also marks the rigid body for the
            // next step, where, if still enabled, it is found unchanged and merely switched on.
            reshape(*body);  // part of that body's shape
            rebuild(*body);
            return;
        }
        desc.shapes.push_back(c->shape(nullptr));
        desc.trigger = c->is_trigger;
        desc.friction = c->friction;
    }
    const BodyId id = world_.add_body(desc);
    if (!id) return;
    if (dynamic) {
        // Cars and crates never doze off: zones must see them at once.
        if (btRigidBody* b = world_.bullet_body(id)) b->setActivationState(DISABLE_DEACTIVATION);
        if (!desc.kinematic) world_.set_linear_velocity(id, velocity);
    }
    // Stamp and pose are recorded as built, so the next push does not take the new body for one
    // the game has moved.
    const Body body{id,    dynamic && !desc.kinematic, dynamic, true, o.transform_stamp(), desc.position, desc.rotation,
                    &owner};
    if (Body* old_place = find(owner)) {
        *old_place = body;
    } else {
        body_index_[&owner] = bodies_.size();
        bodies_.push_back(body);
    }
}

void PhysicsSystem::push_moved_objects() {
    for (Body& body : bodies_) {
        if (!body.enabled) continue;
        const GameObject& o = body.owner->object();
        const std::uint64_t stamp = o.transform_stamp();
        // The stamp is the cheap test and the pose comparison the real one. Last position and
        // rotation stay untouched when a move is too small, so slow drift adds up: two shifts of
        // 0.000006 the same way pass the limit of 0.00001 together.
        if (stamp == body.stamp) continue;  // nobody touched it since the last step
        body.stamp = stamp;
        const Vec3 p = o.position();
        const Quat q = o.rotation();
        if (!moved(p, body.last_position, q, body.last_rotation)) continue;
        // The game moved the object itself: the body jumps there.
        const bool kinematic = world_.is_kinematic(body.id);
        world_.set_transform(body.id, p, q, !body.dynamic && !kinematic);
        body.last_position = p;
        body.last_rotation = q;
    }
}

void PhysicsSystem::pull_dynamic_bodies() {
    for (Body& body : bodies_) {
        // A kinematic body follows its object, so nothing is read back from it.
        if (!body.rigidbody || !body.enabled || world_.is_kinematic(body.id)) continue;
        GameObject& o = body.owner->object();
        body.last_position = world_.position(body.id);
        body.last_rotation = world_.rotation(body.id);
        o.set_position(body.last_position);
        o.set_rotation(body.last_rotation);
        // Taken after the object was written, or the next step would see this write as a move by
        // the game.
        body.stamp = o.transform_stamp();
    }
}

Collider* PhysicsSystem::collider_for(std::uint64_t user_id) const {
    Component* c = component_of(user_id);
    if (auto* collider = dynamic_cast<Collider*>(c)) return collider;
    // A rigid body may have several colliders; the first solid one found stands for the whole
    // body.
    if (auto* rb = dynamic_cast<Rigidbody*>(c))
        for (Collider* collider : rb->object().get_components_in_children<Collider>())
            if (!collider->is_trigger && collider->attached_rigidbody() == rb) return collider;
    return nullptr;
}

void PhysicsSystem::dispatch(const ContactEvent& e, bool trigger) {
    Component* a_owner = component_of(e.a);
    Component* b_owner = component_of(e.b);
    Collider* a = collider_for(e.a);
    Collider* b = collider_for(e.b);
    if (!a_owner || !b_owner || !a || !b) return;
    // Held as references because a handler may destroy either object or collider, and the second
    // call looks at them again after the first has run.
    Ref<GameObject> a_obj(&a_owner->object()), b_obj(&b_owner->object());
    Ref<Collider> a_ref(a), b_ref(b);
    auto call = [&](GameObject* target, Ref<Collider>& other) {
        // Goes by index and reads the size each time, as a handler may add or remove components
        // while the loop runs.
        for (size_t i = 0; target && i < target->components().size(); ++i) {
            if (!other) return;
            Component& c = *target->components()[i];
            if (!c.active_and_enabled()) continue;
            if (trigger) c.on_trigger_enter(*other);
            else c.on_collision_enter(*other);
        }
    };
    call(a_obj.get(), b_ref);
    call(b_obj.get(), a_ref);
}

void PhysicsSystem::fixed_step(float dt) {
    // The list is taken out first, so marks made during the rebuilds go into a fresh one and wait
    // for the next step.
    auto dirty = std::move(dirty_);
    dirty_.clear();
    dirty_ids_.clear();
    for (auto& r : dirty)
        if (Component* c = r.get()) rebuild(*c);
    // Settles bodies whose owner's state differs from what the world has, before the step can move
    // or touch them.
    for (Body& body : bodies_) {
        const bool enabled = body.owner->active_and_enabled();
        if (enabled == body.enabled) continue;
        body.enabled = enabled;
        world_.set_enabled(body.id, enabled);
    }
    push_moved_objects();
    world_.step(dt);
    pull_dynamic_bodies();
    // Both lists are copied before any handler runs, so handlers can change the world without
    // disturbing the loops. Poses are already pulled back, so they see the objects where the step
    // left them.
    const auto triggers = world_.trigger_entries();
    const auto contacts = world_.collision_entries();
    for (auto& e : triggers) dispatch(e, true);
    for (auto& e : contacts) dispatch(e, false);
}

std::optional<RaycastHit> PhysicsSystem::raycast(const Vec3& origin, const Vec3& direction, float max_distance,
                                                 std::uint32_t layer_mask) {
    const float length = glm::length(direction);
    // A direction without length would divide by zero below. Otherwise its length does not matter:
    // (0, -2, 0) with a distance of 4 ends 4 below the origin.
    if (length <= 0.f || max_distance <= 0.f) return std::nullopt;
    const RayHit hit = world_.raycast(origin, origin + direction / length * max_distance, layer_mask);
    if (!hit.hit) return std::nullopt;
    RaycastHit out;
    // A hit whose owner yields no collider is still returned, with collider and object null, so
    // callers must check them.
    out.collider = collider_for(hit.user_id);
    out.object = out.collider ? &out.collider->object() : nullptr;
    out.point = hit.point;
    out.normal = hit.normal;
    out.distance = hit.distance;
    return out;
}

}  // namespace velkaro
