/*
 * Casts rays through a small world and checks which body is hit first, where, and how masks, zones
 * and disabled bodies change the answer. The fixture is built anew for each test, so a test can
 * add or disable bodies without affecting the others. No test steps the world, so a query must
 * reflect a change as soon as it is made.
 */
#include <gtest/gtest.h>

#include "world_builders.hpp"

namespace velkaro {
namespace {

using test::body_of_shape;
using test::box_shape;

// Two crates ahead along +z at 5 and 10 m, the nearer one on layer 8.
class PhysicsRaycast : public ::testing::Test {
protected:
    PhysicsRaycast() {
        // Both crates are static and 1 m wide, so along the ray they fill z 4.5 to 5.5 and 9.5 to
        // 10.5.
        BodyDesc near_desc = body_of_shape(box_shape({0.5f, 0.5f, 0.5f}), {0, 0, 5}, 1);
        near_desc.layer = 8;
        near_crate = world.add_body(near_desc);
        world.add_body(body_of_shape(box_shape({0.5f, 0.5f, 0.5f}), {0, 0, 10}, 2));
    }

    PhysicsWorld world;
    BodyId near_crate = no_body;
    const glm::vec3 from{0, 0, 0};
    const glm::vec3 to{0, 0, 20};
};

TEST_F(PhysicsRaycast, HitsTheNearestBody) {
    const RayHit hit = world.raycast(from, to);
    ASSERT_TRUE(hit.hit);
    EXPECT_EQ(hit.user_id, 1u);
    EXPECT_EQ(hit.body, near_crate);
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    EXPECT_NEAR(glm::length(hit.point - glm::vec3(0, 0, 4.5f)), 0.0f, 1e-3f);
    // The normal points out of the face that was hit, back towards the start of the ray.
    EXPECT_NEAR(glm::length(hit.normal - glm::vec3(0, 0, -1)), 0.0f, 1e-3f);

    const RayHit back = world.raycast(to, from);
    ASSERT_TRUE(back.hit);
    EXPECT_EQ(back.user_id, 2u);
    // From z 20 the first face is the far side of the second crate, at 10.5.
    EXPECT_NEAR(back.distance, 9.5f, 1e-3f);
}

TEST_F(PhysicsRaycast, LayerMaskChoosesWhatTheRaySees) {
    // Bit n of the mask stands for layer n. Clearing bit 8 lets the ray pass the nearer crate and
    // reach the one behind it.
    EXPECT_EQ(world.raycast(from, to, ~(1u << 8)).user_id, 2u);
    EXPECT_EQ(world.raycast(from, to, 1u << 8).user_id, 1u);
    EXPECT_FALSE(world.raycast(from, to, 1u << 3).hit);
    EXPECT_FALSE(world.raycast(from, to, 0).hit);
}

TEST_F(PhysicsRaycast, SkipsZonesUnlessAsked) {
    // The zone's front face is at z 1.5, ahead of both crates, so it would win if zones counted by
    // default.
    world.add_body(test::trigger_zone({0, 0, 2}, {1, 1, 0.5f}, 3));
    EXPECT_EQ(world.raycast(from, to).user_id, 1u);
    const RayHit zone = world.raycast(from, to, ~0u, true);
    EXPECT_EQ(zone.user_id, 3u);
    EXPECT_NEAR(zone.distance, 1.5f, 1e-3f);
}

TEST_F(PhysicsRaycast, MissesWhatIsOutOfReachOrOutOfTheWorld) {
    // This ray stops half a metre short of the nearer crate's face.
    EXPECT_FALSE(world.raycast(from, {0, 0, 4}).hit);
    EXPECT_FALSE(world.raycast(from, {0, 20, 0}).hit);
    // A ray of no length is a plain miss.
    EXPECT_FALSE(world.raycast(from, from).hit);
    world.set_enabled(near_crate, false);
    EXPECT_EQ(world.raycast(from, to).user_id, 2u);
    world.set_enabled(near_crate, true);
    EXPECT_EQ(world.raycast(from, to).user_id, 1u);
}

TEST_F(PhysicsRaycast, FindsTheRoadSurfaceOfATriangleMesh) {
    world.add_body(body_of_shape(test::flat_mesh_shape(50), {0, -2, 0}, 4));
    // The ray runs down from 10 to -10, clear of the crates, and meets the mesh after 12 m.
    const RayHit below = world.raycast({3, 10, -7}, {3, -10, -7});
    ASSERT_TRUE(below.hit);
    EXPECT_EQ(below.user_id, 4u);
    EXPECT_NEAR(below.point.y, -2.0f, 1e-4f);
    EXPECT_NEAR(below.normal.y, 1.0f, 1e-4f);
    EXPECT_NEAR(below.distance, 12.0f, 1e-3f);
}

}  // namespace
}  // namespace velkaro
