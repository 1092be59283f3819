/*
 * Wraps a Bullet world behind numeric body ids. add_body checks a description, builds the shape
 * and the rigid body, and puts it in the world; the other calls look the body up by id, and a
 * change of kind, layer rule or enabled state takes it out and puts it back so that Bullet reads
 * its settings afresh. After each step the contacts are compared with those of the step before,
 * and only newly touching pairs are reported, apart for solids and triggers. Work that Bullet
 * skips for still bodies, such as refreshing bounds and waking neighbours, is done here by hand.
 */
#include "platform/physics/physics_world.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <utility>

#include "platform/log.hpp"
#include "platform/physics/bullet_math.hpp"
#include "platform/physics/static_set_broadphase.hpp"

namespace velkaro {

// What is kept for one body. Its id is its index in bodies_ plus one, so the first body is 1.
struct PhysicsWorld::Body {
    BodyId id = no_body;
    uint64_t user_id = 0;
    int layer = 0;
    float mass = 0.0f;
    bool kinematic = false;
    bool trigger = false;
    bool enabled = true;
    BodyShape shape;
    // Declared after the shape, so it is destroyed first: the rigid body holds a bare pointer to
    // the shape.
    std::unique_ptr<btRigidBody> rigid;

    // A kinematic body may keep a mass above zero here; it is not dynamic until it stops being
    // kinematic.
    bool dynamic() const { return mass > 0.0f && !kinematic; }
};

namespace {

constexpr int layer_count = 32;

bool valid_layer(int layer) { return layer >= 0 && layer < layer_count; }

// Which pairs the broadphase hands on: the layer rules first, then only pairs
// where something can happen. Static and kinematic solids never touch each
// other, triggers never touch triggers, and a trigger needs one of the two to move.
class PairFilter final : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override {
        // Both sides must accept each other: each one's layer bit has to be in the other's mask.
        if (!(first->m_collisionFilterGroup & second->m_collisionFilterMask) ||
            !(second->m_collisionFilterGroup & first->m_collisionFilterMask))
            return false;
        const auto* a = static_cast<const btCollisionObject*>(first->m_clientObject);
        const auto* b = static_cast<const btCollisionObject*>(second->m_clientObject);
        const bool a_trigger = !a->hasContactResponse();
        const bool b_trigger = !b->hasContactResponse();
        if (a_trigger && b_trigger) return false;
        // isStaticObject is false for a kinematic body, so a kinematic trigger does meet a static
        // solid, while the line below drops a kinematic solid against a static one.
        if (a_trigger || b_trigger) return !a->isStaticObject() || !b->isStaticObject();
        return !a->isStaticOrKinematicObject() || !b->isStaticOrKinematicObject();
    }
};

// The nearest hit among the asked-for layers.
class LayerRay final : public btCollisionWorld::ClosestRayResultCallback {
public:
    LayerRay(const btVector3& from, const btVector3& to, uint32_t layer_mask, bool hit_triggers)
        : ClosestRayResultCallback(from, to), layer_mask_(layer_mask), hit_triggers_(hit_triggers) {}

    // Takes the place of Bullet's own group and mask test, so the layer collision rules do not
    // affect rays. A body on layer 3 has group 8 and is hit when the mask contains 8.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (!hit_triggers_ && !object->hasContactResponse()) return false;
        return (static_cast<uint32_t>(proxy->m_collisionFilterGroup) & layer_mask_) != 0;
    }

private:
    uint32_t layer_mask_;
    bool hit_triggers_;
};

}  // namespace

PhysicsWorld::PhysicsWorld()
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<StaticSetBroadphase>()),
      pair_filter_(std::make_unique<PairFilter>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       configuration_.get())) {
    // Bullet asks the filter when it makes a pair, so it is set before any body goes in.
    broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(pair_filter_.get());
    world_->setGravity(btVector3(0.0f, -9.81f, 0.0f));
    // A city is mostly still: bounds are refreshed for what moves and for what set_transform places.
    world_->setForceUpdateAllAabbs(false);
    // At the start every layer collides with every other and with itself.
    std::fill(std::begin(layer_masks_), std::end(layer_masks_), ~0u);
}

// Bodies leave the world while their rigid bodies and shapes still exist. Disabled ones are
// already out.
PhysicsWorld::~PhysicsWorld() {
    for (auto& body : bodies_)
        if (body && body->enabled) world_->removeRigidBody(body->rigid.get());
}

PhysicsWorld::Body* PhysicsWorld::find(BodyId body, const char* operation) {
    // as_const picks the const overload, without which this would call itself. Casting the const
    // away is allowed because this object is not const here.
    return const_cast<Body*>(std::as_const(*this).find(body, operation));
}

// Returns null for id 0, an id never given out, or a removed body, and logs which operation asked.
// Callers need only test for null.
const PhysicsWorld::Body* PhysicsWorld::find(BodyId body, const char* operation) const {
    if (body != no_body && body <= bodies_.size() && bodies_[body - 1]) return bodies_[body - 1].get();
    log_line(std::string("physics: ") + operation + " on unknown body " + std::to_string(body));
    return nullptr;
}

BodyId PhysicsWorld::add_body(const BodyDesc& desc) {
    std::string problem;
    if (!valid_layer(desc.layer)) problem = "layer " + std::to_string(desc.layer) + " is outside 0..31";
    else if (!std::isfinite(desc.mass) || desc.mass < 0.0f) problem = "mass must be zero or positive";
    std::optional<BodyShape> shape;
    // A kinematic body with a mass passes true as well, since set_kinematic can later hand it to
    // physics.
    if (problem.empty()) shape = build_body_shape(desc.shapes, desc.mass > 0.0f, problem);
    if (!shape) {
        log_line("physics: body of user " + std::to_string(desc.user_id) + " refused: " + problem);
        return no_body;
    }

    auto body = std::make_unique<Body>();
    // With three entries in bodies_ the new id is 4, and the push_back below puts the body at
    // index 3. Nothing may be added to the list in between.
    body->id = static_cast<BodyId>(bodies_.size() + 1);
    body->user_id = desc.user_id;
    body->layer = desc.layer;
    body->mass = desc.mass;
    body->kinematic = desc.kinematic;
    body->trigger = desc.trigger;
    body->shape = std::move(*shape);
    // Built with no mass and no motion state: apply_kind sets the mass, and the placement is read
    // straight from the rigid body.
    btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, body->shape.root.get());
    info.m_startWorldTransform = to_bullet(desc.position, desc.rotation);
    info.m_friction = desc.friction;
    info.m_restitution = desc.restitution;
    info.m_linearDamping = desc.linear_damping;
    info.m_angularDamping = desc.angular_damping;
    body->rigid = std::make_unique<btRigidBody>(info);
    // The way back from a Bullet object to its id, used by body_of for contacts and ray hits.
    body->rigid->setUserIndex(static_cast<int>(body->id));
    // The kind has to be settled first, because addRigidBody reads the flags when it takes the
    // body in.
    apply_kind(*body);
    put_in_world(*body);
    bodies_.push_back(std::move(body));
    return bodies_.back()->id;
}

void PhysicsWorld::remove_body(BodyId id) {
    Body* body = find(id, "remove_body");
    if (!body) return;
    take_out_of_world(*body);
    // The slot stays empty and its id is not given out again, so the ids of other bodies hold and
    // an old id is reported as unknown.
    bodies_[id - 1].reset();
}

bool PhysicsWorld::has_body(BodyId id) const { return id != no_body && id <= bodies_.size() && bodies_[id - 1]; }

void PhysicsWorld::set_enabled(BodyId id, bool enabled) {
    Body* body = find(id, "set_enabled");
    // A repeated call must stop here: adding a body to the world twice, or removing it twice, is
    // not allowed.
    if (!body || body->enabled == enabled) return;
    if (enabled) {
        // Set before put_in_world, which does nothing for a disabled body. For the same reason the
        // other branch clears it only after take_out_of_world.
        body->enabled = true;
        // A kinematic body placed while away arrives there; it does not sweep across the level.
        body->rigid->setInterpolationWorldTransform(body->rigid->getWorldTransform());
        put_in_world(*body);
        body->rigid->activate();
    } else {
        take_out_of_world(*body);
        body->enabled = false;
    }
}

bool PhysicsWorld::is_enabled(BodyId id) const {
    const Body* body = find(id, "is_enabled");
    return body && body->enabled;
}

void PhysicsWorld::put_in_world(Body& body) {
    if (!body.enabled) return;
    // Goes up for a body of any kind entering or leaving, not for static ones alone.
    ++statics_revision_;
    // The layer becomes the group bit and the layer's mask is copied into the world, so a later
    // change of mask does not reach the body until it is put in again.
    world_->addRigidBody(body.rigid.get(), static_cast<int>(1u << body.layer),
                         static_cast<int>(layer_masks_[body.layer]));
}

void PhysicsWorld::take_out_of_world(Body& body) {
    if (!body.enabled) return;
    ++statics_revision_;
    // Must come before the removal, since the box to search is read from the broadphase proxy,
    // which goes away with it.
    wake_bodies_near(body);
    world_->removeRigidBody(body.rigid.get());
    // A body that comes back and still touches something is then reported as a new entry.
    forget_pairs_of(body.id);
}

// Bullet leaves sleeping bodies where they are when something static moves
// onto them or away from under them, or goes. Only what moves can sleep.
void PhysicsWorld::wake_bodies_near(const Body& body) {
    struct Waker final : btBroadphaseAabbCallback {
        bool process(const btBroadphaseProxy* proxy) override {
            static_cast<btCollisionObject*>(proxy->m_clientObject)->activate();
            // Returning true carries the search on to the next body in the box.
            return true;
        }
    } waker;
    const btBroadphaseProxy* proxy = body.rigid->getBroadphaseHandle();
    // A body outside the world has no proxy and so no box to search.
    if (proxy) broadphase_->moving_in_box(proxy->m_aabbMin, proxy->m_aabbMax, waker);
}

// Sets Bullet's mass, flags, velocities and sleep state from the Body's mass, kinematic and
// trigger fields. The body must be out of the world: add_body calls this before putting it in,
// change_kind after taking it out.
void PhysicsWorld::apply_kind(Body& body) {
    btRigidBody& rigid = *body.rigid;
    const bool dynamic = body.dynamic();
    btVector3 inertia(0.0f, 0.0f, 0.0f);
    if (dynamic) body.shape.root->calculateLocalInertia(body.mass, inertia);
    // setMassProps marks a massless body static, so the flags come after it.
    rigid.setMassProps(dynamic ? body.mass : 0.0f, inertia);
    // setMassProps changes only the inertia in the body's own axes; the one in world axes is
    // worked out from it here.
    rigid.updateInertiaTensor();
    int flags =
        rigid.getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                                      btCollisionObject::CF_NO_CONTACT_RESPONSE);
    // A kinematic body with mass 5 is given mass 0 in Bullet, while Body::mass keeps the 5 for
    // later.
    if (body.kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    else if (!dynamic) flags |= btCollisionObject::CF_STATIC_OBJECT;
    if (body.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    rigid.setCollisionFlags(flags);
    if (!dynamic) {
        rigid.setLinearVelocity(btVector3(0.0f, 0.0f, 0.0f));
        rigid.setAngularVelocity(btVector3(0.0f, 0.0f, 0.0f));
        // Bullet takes a kinematic body's speed from the distance between this transform and the
        // current one. Making them equal means the change of kind itself gives no speed.
        rigid.setInterpolationWorldTransform(rigid.getWorldTransform());
    }
    // Kinematic bodies must stay awake for Bullet to take their motion from their placement.
    if (body.kinematic) rigid.forceActivationState(DISABLE_DEACTIVATION);
    else rigid.forceActivationState(ACTIVE_TAG);
    // The forced state above also ends DISABLE_DEACTIVATION, which plain setActivationState would
    // leave in place, so a body that stops being kinematic can sleep again. Its time at rest
    // starts from zero.
    rigid.setDeactivationTime(0.0f);
}

// Bullet wants a body out of the world while it changes between static, kinematic and dynamic.
void PhysicsWorld::change_kind(Body& body, float mass, bool kinematic) {
    // Removed directly rather than through take_out_of_world, so the touching pairs are kept and a
    // body that changes kind while inside a trigger does not enter it a second time.
    if (body.enabled) world_->removeRigidBody(body.rigid.get());
    ++statics_revision_;
    // Both fields are written before apply_kind, which reads them. A disabled body gets its new
    // kind too, and put_in_world leaves it out.
    body.mass = mass;
    body.kinematic = kinematic;
    apply_kind(body);
    put_in_world(body);
}

void PhysicsWorld::set_transform(BodyId id, glm::vec3 position, glm::quat rotation, bool stop) {
    Body* body = find(id, "set_transform");
    if (!body) return;
    btRigidBody& rigid = *body->rigid;
    const btTransform placement = to_bullet(position, rotation);
    rigid.setWorldTransform(placement);
    // A kinematic body moved without stop keeps its old interpolation transform, so the move
    // counts as motion: 0.1 units in a step of 0.02 s reads as a speed of 5. With stop it simply
    // appears at the new place.
    if (!body->kinematic || stop) rigid.setInterpolationWorldTransform(placement);
    // A dynamic body placed without stop keeps its velocity.
    if (stop || !body->dynamic()) {
        rigid.setLinearVelocity(btVector3(0.0f, 0.0f, 0.0f));
        rigid.setAngularVelocity(btVector3(0.0f, 0.0f, 0.0f));
    }
    rigid.setInterpolationLinearVelocity(rigid.getLinearVelocity());
    rigid.setInterpolationAngularVelocity(rigid.getAngularVelocity());
    if (!body->dynamic() && !body->kinematic) ++statics_revision_;
    // A disabled body keeps the placement, and its bounds are worked out when it goes back into
    // the world.
    if (!body->enabled) return;
    rigid.activate();
    // The bounds are still those of the old place, so this wakes what rested there; the second
    // call, after the update, wakes what is at the new place.
    wake_bodies_near(*body);
    world_->updateSingleAabb(&rigid);
    wake_bodies_near(*body);
}

// Like the other getters, gives a neutral value and a log line for an unknown body. has_body asks
// the same without logging.
glm::vec3 PhysicsWorld::position(BodyId id) const {
    const Body* body = find(id, "position");
    return body ? to_glm(body->rigid->getWorldTransform().getOrigin()) : glm::vec3(0.0f);
}

glm::quat PhysicsWorld::rotation(BodyId id) const {
    const Body* body = find(id, "rotation");
    // glm takes w first, so this is the rotation that turns nothing.
    return body ? to_glm(body->rigid->getWorldTransform().getRotation()) : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
}

glm::vec3 PhysicsWorld::linear_velocity(BodyId id) const {
    const Body* body = find(id, "linear_velocity");
    return body ? to_glm(body->rigid->getLinearVelocity()) : glm::vec3(0.0f);
}

glm::vec3 PhysicsWorld::angular_velocity(BodyId id) const {
    const Body* body = find(id, "angular_velocity");
    return body ? to_glm(body->rigid->getAngularVelocity()) : glm::vec3(0.0f);
}

void PhysicsWorld::set_linear_velocity(BodyId id, glm::vec3 velocity) {
    Body* body = find(id, "set_linear_velocity");
    if (!body) return;
    if (!body->dynamic()) {
        log_line("physics: set_linear_velocity on body " + std::to_string(id) +
                 ", which physics does not move (static or kinematic)");
        return;
    }
    body->rigid->setLinearVelocity(to_bullet(velocity));
    // Bullet does not move a sleeping body, whatever its velocity, so it is woken.
    body->rigid->activate();
}

void PhysicsWorld::set_angular_velocity(BodyId id, glm::vec3 velocity) {
    Body* body = find(id, "set_angular_velocity");
    if (!body) return;
    if (!body->dynamic()) {
        log_line("physics: set_angular_velocity on body " + std::to_string(id) +
                 ", which physics does not move (static or kinematic)");
        return;
    }
    body->rigid->setAngularVelocity(to_bullet(velocity));
    body->rigid->activate();
}

void PhysicsWorld::set_kinematic(BodyId id, bool kinematic) {
    Body* body = find(id, "set_kinematic");
    if (!body || body->kinematic == kinematic) return;
    // The mass is passed on unchanged: a body of mass 1200 made kinematic and then released is
    // dynamic again with 1200, while one of mass 0 becomes static.
    change_kind(*body, body->mass, kinematic);
}

bool PhysicsWorld::is_kinematic(BodyId id) const {
    const Body* body = find(id, "is_kinematic");
    return body && body->kinematic;
}

void PhysicsWorld::set_mass(BodyId id, float mass) {
    Body* body = find(id, "set_mass");
    if (!body) return;
    if (!std::isfinite(mass) || mass < 0.0f) {
        log_line("physics: set_mass on body " + std::to_string(id) + " with a negative or unusable mass");
        return;
    }
    // A static mesh is a road or terrain: Bullet cannot let physics move it.
    if (mass > 0.0f && body->shape.has_triangle_mesh) {
        log_line("physics: body " + std::to_string(id) + " is a static triangle mesh and cannot take a mass");
        return;
    }
    // Mass 0 turns a dynamic body static, and a mass above zero turns a static one dynamic. A
    // kinematic body stays kinematic and only remembers the number.
    change_kind(*body, mass, body->kinematic);
}

float PhysicsWorld::mass(BodyId id) const {
    const Body* body = find(id, "mass");
    return body ? body->mass : 0.0f;
}

uint64_t PhysicsWorld::user_id(BodyId id) const {
    const Body* body = find(id, "user_id");
    return body ? body->user_id : 0;
}

void PhysicsWorld::set_layer_collision(int layer_a, int layer_b, bool collide) {
    if (!valid_layer(layer_a) || !valid_layer(layer_b)) {
        log_line("physics: layer rule for " + std::to_string(layer_a) + " and " + std::to_string(layer_b) +
                 " ignored: layers are 0..31");
        return;
    }
    // Looking at one direction is enough, as both masks are always changed together. Stopping here
    // spares taking bodies out and back in for nothing.
    if (layers_collide(layer_a, layer_b) == collide) return;
    const uint32_t bit_a = 1u << layer_a;
    const uint32_t bit_b = 1u << layer_b;
    if (collide) {
        layer_masks_[layer_a] |= bit_b;
        layer_masks_[layer_b] |= bit_a;
    } else {
        // For layers 2 and 5, the mask of layer 2 loses bit value 32 and that of layer 5 loses 4.
        // If both are the same layer, the two lines clear the same bit.
        layer_masks_[layer_a] &= ~bit_b;
        layer_masks_[layer_b] &= ~bit_a;
    }
    // The broadphase keeps its pairs and filter masks: the bodies of both layers go back in afresh.
    for (auto& body : bodies_) {
        if (!body || !body->enabled || (body->layer != layer_a && body->layer != layer_b)) continue;
        world_->removeRigidBody(body->rigid.get());
        // Reads the masks changed above, so the masks have to be written before this loop.
        put_in_world(*body);
        // A body asleep on something it no longer collides with has to wake to fall.
        body->rigid->activate();
    }
}

bool PhysicsWorld::layers_collide(int layer_a, int layer_b) const {
    if (!valid_layer(layer_a) || !valid_layer(layer_b)) {
        log_line("physics: layers_collide asked for " + std::to_string(layer_a) + " and " + std::to_string(layer_b) +
                 ": layers are 0..31");
        return false;
    }
    return (layer_masks_[layer_a] >> layer_b) & 1u;
}

void PhysicsWorld::step(float dt) {
    // The entries last for one step. They are cleared even when the step is refused, so the same
    // events are not read twice.
    trigger_entries_.clear();
    collision_entries_.clear();
    if (!std::isfinite(dt) || dt <= 0.0f) {
        log_line("physics: step of " + std::to_string(dt) + " s ignored");
        return;
    }
    // No substeps: the engine's frame already cuts game time into fixed steps.
    world_->stepSimulation(dt, 0);
    // Runs after the simulation, which is what brings the contacts up to date.
    collect_entries();
}

void PhysicsWorld::forget_pairs_of(BodyId id) {
    auto involves = [id](const Pair& pair) { return pair.first == id || pair.second == id; };
    // Erasing keeps the remaining pairs in order, as the set_difference in collect_entries needs.
    std::erase_if(touching_solids_, involves);
    std::erase_if(touching_triggers_, involves);
}

// Touching means Bullet keeps contact points for the pair, which it does
// within a couple of centimetres; a pair is entered when it starts touching.
void PhysicsWorld::collect_entries() {
    std::vector<Pair> solids;
    std::vector<Pair> triggers;
    for (int i = 0; i < dispatcher_->getNumManifolds(); ++i) {
        const btPersistentManifold* manifold = dispatcher_->getManifoldByIndexInternal(i);
        // Bullet can hold a manifold for two bodies that are near but do not touch.
        if (manifold->getNumContacts() == 0) continue;
        const btCollisionObject* a = manifold->getBody0();
        const btCollisionObject* b = manifold->getBody1();
        const BodyId id_a = body_of(*a);
        const BodyId id_b = body_of(*b);
        // Objects added through bullet() may carry no id from here; without this check the lookups
        // in bodies_ below would go out of range.
        if (!has_body(id_a) || !has_body(id_b)) continue;
        const bool a_trigger = !a->hasContactResponse();
        const bool b_trigger = !b->hasContactResponse();
        // The trigger goes first in its pair, so the event names it first. Solids go smaller id
        // first, so 7 with 3 and 3 with 7 are the same pair.
        if (a_trigger) triggers.push_back({id_a, id_b});
        else if (b_trigger) triggers.push_back({id_b, id_a});
        else solids.push_back({std::min(id_a, id_b), std::max(id_a, id_b)});
    }
    auto report_new = [this](std::vector<Pair>& now, std::vector<Pair>& before, std::vector<ContactEvent>& entries) {
        // unique drops only neighbours that are equal, and set_difference needs both lists sorted.
        std::sort(now.begin(), now.end());
        now.erase(std::unique(now.begin(), now.end()), now.end());
        std::vector<Pair> started;
        // If 1-2 touched before and 1-2 and 1-3 touch now, only 1-3 is reported.
        std::set_difference(now.begin(), now.end(), before.begin(), before.end(), std::back_inserter(started));
        for (const Pair& pair : started)
            entries.push_back({bodies_[pair.first - 1]->user_id, bodies_[pair.second - 1]->user_id});
        // Pairs that came apart drop out here without an event, so touching again later counts as
        // a new entry.
        before = std::move(now);
    };
    report_new(solids, touching_solids_, collision_entries_);
    report_new(triggers, touching_triggers_, trigger_entries_);
}

RayHit PhysicsWorld::raycast(glm::vec3 from, glm::vec3 to, uint32_t layer_mask, bool hit_triggers) const {
    RayHit hit;
    LayerRay ray(to_bullet(from), to_bullet(to), layer_mask, hit_triggers);
    world_->rayTest(ray.m_rayFromWorld, ray.m_rayToWorld, ray);
    // On a miss the result goes back with its default values.
    if (!ray.hasHit()) return hit;
    hit.hit = true;
    hit.point = to_glm(ray.m_hitPointWorld);
    hit.normal = glm::normalize(to_glm(ray.m_hitNormalWorld));
    // The fraction runs from 0 at the start to 1 at the end: 0.2 of a ray 50 long is a distance of
    // 10.
    hit.distance = glm::length(to - from) * ray.m_closestHitFraction;
    hit.body = body_of(*ray.m_collisionObject);
    if (has_body(hit.body)) hit.user_id = bodies_[hit.body - 1]->user_id;
    return hit;
}

// Replaces the contents of found with the static objects whose bounds meet the box; their shapes
// may still lie outside it. The pointers stay owned by their bodies and must not be kept past a
// removal.
void PhysicsWorld::statics_in_box(const btVector3& aabb_min, const btVector3& aabb_max,
                                  std::vector<btCollisionObject*>& found) {
    struct Collect final : btBroadphaseAabbCallback {
        explicit Collect(std::vector<btCollisionObject*>& into) : found(into) {}
        bool process(const btBroadphaseProxy* proxy) override {
            found.push_back(static_cast<btCollisionObject*>(proxy->m_clientObject));
            return true;
        }
        std::vector<btCollisionObject*>& found;
    } collect(found);
    found.clear();
    broadphase_->static_in_box(aabb_min, aabb_max, collect);
}

btDiscreteDynamicsWorld& PhysicsWorld::bullet() { return *world_; }

// The pointer belongs to the body and dies with remove_body. Changes made through it to mass or
// flags do not reach the Body record, and apply_kind overwrites them.
btRigidBody* PhysicsWorld::bullet_body(BodyId id) {
    Body* body = find(id, "bullet_body");
    return body ? body->rigid.get() : nullptr;
}

BodyId PhysicsWorld::body_of(const btCollisionObject& object) {
    // Bullet starts the user index at -1, so an object that was given none comes out as no_body.
    const int index = object.getUserIndex();
    return index > 0 ? static_cast<BodyId>(index) : no_body;
}

}  // namespace velkaro
