/*
 * Checks that a first contact between two bodies is reported once, and that layer rules decide
 * which bodies can meet. The contact tests build a small world, step it and compare the gathered
 * events with where the bodies end up. Event lists are read after each step, since they tell what
 * began in that step and not what still touches. Layer rules are set both before bodies exist and
 * while they are touching, because both must take effect.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "platform/log.hpp"
#include "world_builders.hpp"

namespace velkaro {
namespace {

using test::dynamic_box;
using test::ground_box;
using test::run_steps;

// Accepts the two ids in either order, so the tests don't depend on which body a collision event
// names first.
bool same_pair(const ContactEvent& event, uint64_t a, uint64_t b) {
    return (event.a == a && event.b == b) || (event.a == b && event.b == a);
}

std::vector<ContactEvent> collisions_over(PhysicsWorld& world, int steps) {
    std::vector<ContactEvent> all;
    for (int i = 0; i < steps; ++i) {
        world.step(test::physics_step);
        // Gathering inside the loop keeps events from early steps. A pair that stays in contact
        // adds one event, however many steps follow.
        all.insert(all.end(), world.collision_entries().begin(), world.collision_entries().end());
    }
    return all;
}

TEST(PhysicsCollisions, FirstContactIsReportedOnceForEveryPair) {
    PhysicsWorld world;
    world.add_body(ground_box(1));
    world.add_body(dynamic_box({0, 0.5f, 0}, 2));
    world.add_body(dynamic_box({0.2f, 3, 0}, 3));  // lands on the first box

    // Box 2 starts with its underside at height 0, on the ground, so its event comes first. Box 3
    // starts 1.5 m above box 2 and lands later, which fixes the order checked below.
    const auto entries = collisions_over(world, 300);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_TRUE(same_pair(entries[0], 1, 2));
    EXPECT_TRUE(same_pair(entries[1], 2, 3));
}

TEST(PhysicsCollisions, BouncingOffAndLandingAgainIsANewContact) {
    PhysicsWorld world;
    BodyDesc floor = ground_box(1);
    floor.restitution = 0.8f;
    world.add_body(floor);
    BodyDesc ball = test::body_of_shape(test::sphere_shape(0.5f), {0, 3, 0}, 2, 1.0f);
    ball.restitution = 0.8f;
    world.add_body(ball);
    // The number of bounces in these 3 seconds is left open. Two events are enough to show that
    // separating ends a contact and landing starts a new one.
    EXPECT_GE(collisions_over(world, 150).size(), 2u);
}

TEST(PhysicsCollisions, BodiesThatNeitherMoveReportNoContact) {
    PhysicsWorld world;
    world.add_body(ground_box(1));
    BodyDesc parked = dynamic_box({0, 0.5f, 0}, 2);
    parked.kinematic = true;
    world.add_body(parked);
    // With the default mass of 0 this box is static. It spans -1 to 1 in height, so it overlaps
    // both the ground and the parked box.
    world.add_body(test::body_of_shape(test::box_shape({1, 1, 1}), {0, 0, 0}, 3));  // static, in the ground
    EXPECT_TRUE(collisions_over(world, 50).empty());
}

struct LayerCase {
    int box_layer;
    int ground_layer;
    bool rests;
};

TEST(PhysicsLayers, Layers8And16NeverCollideOtherPairsDo) {
    const LayerCase cases[] = {
        {8, 16, false}, {16, 8, false}, {8, 0, true}, {0, 16, true}, {16, 16, true}, {8, 8, true},
    };
    for (const LayerCase& c : cases) {
        SCOPED_TRACE("box layer " + std::to_string(c.box_layer) + " on ground layer " + std::to_string(c.ground_layer));
        PhysicsWorld world;
        // The rule is given in one order only, while the cases put the box on layer 8 and on layer
        // 16, so it must hold both ways round.
        world.set_layer_collision(8, 16, false);
        world.add_body(ground_box(1, c.ground_layer));
        const BodyId box = world.add_body(dynamic_box({0, 2, 0}, 2, c.box_layer));
        const auto entries = collisions_over(world, 100);
        if (c.rests) {
            EXPECT_NEAR(world.position(box).y, 0.5f, 0.02f);
            EXPECT_EQ(entries.size(), 1u);
        } else {
            // The slab ends at height -1, so a box below -5 has passed right through it.
            EXPECT_LT(world.position(box).y, -5.0f);
            EXPECT_TRUE(entries.empty());
        }
    }
}

TEST(PhysicsLayers, RuleTableIsSymmetricAndAllCollideByDefault) {
    PhysicsWorld world;
    for (int a = 0; a < 32; ++a)
        for (int b = 0; b < 32; ++b) ASSERT_TRUE(world.layers_collide(a, b)) << a << " " << b;
    // Set as (16, 8) and lifted below as (8, 16): both orders must reach the same entry. Layer 8
    // with itself and 16 with 0 must stay untouched.
    world.set_layer_collision(16, 8, false);
    EXPECT_FALSE(world.layers_collide(8, 16));
    EXPECT_FALSE(world.layers_collide(16, 8));
    EXPECT_TRUE(world.layers_collide(8, 8));
    EXPECT_TRUE(world.layers_collide(16, 0));
    world.set_layer_collision(8, 16, true);
    EXPECT_TRUE(world.layers_collide(16, 8));
}

TEST(PhysicsLayers, RuleChangeReachesBodiesAlreadyTouching) {
    PhysicsWorld world;
    world.add_body(ground_box(1, 16));
    const BodyId box = world.add_body(dynamic_box({0, 0.5f, 0}, 2, 8));
    run_steps(world, 250);  // settled and asleep
    // Every car sets the rule again when it is created; the same rule changes nothing.
    world.set_layer_collision(8, 16, true);
    // The first contact fell in the steps before, whose events were not gathered. An event here
    // would mean that repeating the rule had dropped and rebuilt the contact.
    EXPECT_TRUE(collisions_over(world, 10).empty());

    // The box is asleep, and Bullet does not move sleeping bodies, so the change must also wake it
    // for it to fall.
    world.set_layer_collision(8, 16, false);
    run_steps(world, 50);
    EXPECT_LT(world.position(box).y, -1.0f);

    world.set_layer_collision(8, 16, true);
    // The box is below the ground's top by now, so restoring the rule is not enough. It is put
    // back at height 1 and drops half a metre.
    world.set_transform(box, {0, 1, 0}, glm::quat(1, 0, 0, 0), true);
    const auto entries = collisions_over(world, 100);
    EXPECT_EQ(entries.size(), 1u);
    EXPECT_NEAR(world.position(box).y, 0.5f, 0.02f);
}

TEST(PhysicsLayers, ZonesFollowTheRulesToo) {
    PhysicsWorld world;
    world.set_layer_collision(8, 16, false);
    BodyDesc zone = test::trigger_zone({0, 0, 0}, {3, 3, 3}, 1);
    zone.layer = 16;
    world.add_body(zone);
    world.add_body(dynamic_box({0, 0, 0}, 2, 8));
    world.add_body(dynamic_box({0, 0, 1.5f}, 3, 0));
    int entries = 0;
    for (int i = 0; i < 20; ++i) {
        world.step(test::physics_step);
        for (const ContactEvent& e : world.trigger_entries()) {
            // Box 2 also overlaps the zone, but its layer is ruled out. In trigger events the zone
            // is a and the body that entered is b.
            EXPECT_EQ(e.b, 3u);
            ++entries;
        }
    }
    EXPECT_EQ(entries, 1);
}

TEST(PhysicsLayers, RuleOutsideTheLayersIsALogLine) {
    PhysicsWorld world;
    for (auto [a, b] : {std::pair{32, 0}, std::pair{0, -1}}) {
        // Empties the log, so that the count below covers just the two calls with a bad layer.
        take_log_lines();
        world.set_layer_collision(a, b, false);
        EXPECT_FALSE(world.layers_collide(a, b));
        EXPECT_EQ(take_log_lines().size(), 2u);
    }
    // A refused rule must change nothing. If 32 wrapped round to 0, or -1 to 31, a pair with layer
    // 0 would be switched off and show up here.
    for (int a = 0; a < 32; ++a) EXPECT_TRUE(world.layers_collide(a, 0));
}

}  // namespace
}  // namespace velkaro
