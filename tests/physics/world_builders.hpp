// Small levels for the physics tests: grounds, boxes and zones.
#pragma once
#include <vector>

#include "platform/physics/physics_world.hpp"

namespace velkaro::test {

// Seconds per step, 50 steps to the second: a test that runs 100 steps covers 2 seconds.
constexpr float physics_step = 0.02f;

// Takes half sizes, so {1, 1, 1} is a cube 2 units wide.
inline ShapeDesc box_shape(glm::vec3 half_extents) {
    ShapeDesc shape;
    shape.kind = ShapeDesc::Kind::Box;
    shape.half_extents = half_extents;
    return shape;
}

inline ShapeDesc sphere_shape(float radius) {
    ShapeDesc shape;
    shape.kind = ShapeDesc::Kind::Sphere;
    shape.radius = radius;
    return shape;
}

// A flat square of two triangles at height 0, `half_size` from the origin each way.
inline ShapeDesc flat_mesh_shape(float half_size) {
    ShapeDesc shape;
    shape.kind = ShapeDesc::Kind::Mesh;
    shape.vertices = {
        {-half_size, 0, -half_size}, {half_size, 0, -half_size}, {half_size, 0, half_size}, {-half_size, 0, half_size}};
    // Both triangles are wound so that their normals, by the right-hand rule, point up.
    shape.indices = {0, 2, 1, 0, 3, 2};
    return shape;
}

// A mass of 0, the default, means a static body. Callers set the layer, trigger or kinematic flags
// on the result before adding it to a world.
inline BodyDesc body_of_shape(ShapeDesc shape, glm::vec3 position, uint64_t user_id, float mass = 0.0f) {
    BodyDesc desc;
    desc.shapes = {std::move(shape)};
    desc.position = position;
    desc.user_id = user_id;
    desc.mass = mass;
    return desc;
}

// A static slab whose top face is at height 0.
inline BodyDesc ground_box(uint64_t user_id, int layer = 0) {
    BodyDesc desc = body_of_shape(box_shape({50, 0.5f, 50}), {0, -0.5f, 0}, user_id);
    desc.layer = layer;
    return desc;
}

// A unit cube of mass 1, which comes to rest on `ground_box` with its centre at 0.5.
inline BodyDesc dynamic_box(glm::vec3 position, uint64_t user_id, int layer = 0) {
    BodyDesc desc = body_of_shape(box_shape({0.5f, 0.5f, 0.5f}), position, user_id, 1.0f);
    desc.layer = layer;
    return desc;
}

// The position is the zone's centre: {0, 1, 0} with a half height of 1 fills heights 0 to 2.
inline BodyDesc trigger_zone(glm::vec3 position, glm::vec3 half_extents, uint64_t user_id) {
    BodyDesc desc = body_of_shape(box_shape(half_extents), position, user_id);
    desc.trigger = true;
    return desc;
}

// Contact and trigger entries of the steps in between are not collected, so use this where only
// the final state matters.
inline void run_steps(PhysicsWorld& world, int steps) {
    for (int i = 0; i < steps; ++i) world.step(physics_step);
}

}  // namespace velkaro::test
