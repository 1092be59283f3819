/*
 * Drives small worlds of boxes and trigger zones through `PhysicsWorld` and checks which entries
 * the zones report. An entry stands for the moment a body begins to overlap a zone, so staying
 * inside adds nothing, while leaving, being switched off or being removed makes the next overlap a
 * new entry. The tests read the world's list after each step and add the lists up, since one
 * step's list says nothing about the steps before it. Bodies are told apart by their user ids,
 * with the zone's id first in each event.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/log.hpp"
#include "world_builders.hpp"

namespace velkaro {
namespace {

using test::dynamic_box;
using test::ground_box;
using test::run_steps;
using test::trigger_zone;

constexpr uint64_t zone_user = 100;
constexpr uint64_t car_user = 200;

// Steps the world and gathers every trigger entry on the way.
std::vector<ContactEvent> entries_over(PhysicsWorld& world, int steps) {
    // The list is copied out after each step because the next step replaces it. If it piled up
    // instead, a car resting in a zone would be counted again at each later step.
    std::vector<ContactEvent> all;
    for (int i = 0; i < steps; ++i) {
        world.step(test::physics_step);
        all.insert(all.end(), world.trigger_entries().begin(), world.trigger_entries().end());
    }
    return all;
}

// The zone fills heights 0 to 2 and the car starts with its underside at 3.5, so it falls in from
// outside. The 300 steps are 6 seconds, most of them spent at rest inside, where a repeated report
// would push the count above one. At rest the car's centre is at 0.5, its half height above the
// ground.
TEST(PhysicsTriggers, CarComingToRestInsideAZoneEntersItOnce) {
    PhysicsWorld world;
    world.add_body(ground_box(1));
    world.add_body(trigger_zone({0, 1, 0}, {2, 1, 2}, zone_user));
    const BodyId car = world.add_body(dynamic_box({0, 4, 0}, car_user));

    const auto entries = entries_over(world, 300);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0], (ContactEvent{zone_user, car_user}));
    // The zone pushed nothing: the car fell through it onto the ground.
    EXPECT_NEAR(world.position(car).y, 0.5f, 0.02f);
}

// Moves a car along x through a zone at the origin, a position per step.
std::vector<ContactEvent> drive_through(PhysicsWorld& world, BodyId car, const std::vector<float>& xs) {
    std::vector<ContactEvent> all;
    for (float x : xs) {
        // The car is placed before the step so that this step tests the new position. Doing so
        // each time also undoes whatever gravity did to a dynamic car.
        world.set_transform(car, {x, 0.5f, 0}, glm::quat(1, 0, 0, 0), true);
        world.step(test::physics_step);
        all.insert(all.end(), world.trigger_entries().begin(), world.trigger_entries().end());
    }
    return all;
}

TEST(PhysicsTriggers, LeavingAndComingBackIsASecondEntry) {
    for (bool kinematic : {true, false}) {
        SCOPED_TRACE(kinematic ? "kinematic car" : "dynamic car");
        PhysicsWorld world;
        world.add_body(ground_box(1));
        world.add_body(trigger_zone({0, 1, 0}, {1, 1, 1}, zone_user));
        BodyDesc car_desc = dynamic_box({-5, 0.5f, 0}, car_user);
        car_desc.kinematic = kinematic;
        const BodyId car = world.add_body(car_desc);

        std::vector<float> in_and_out;
        // The zone reaches from x -1 to 1 and the car's half width is 0.5, so they overlap while x
        // is between -1.5 and 1.5. At 0.25 a step that gives 11 positions inside, -1.25 to 1.25,
        // and the car cannot jump over the zone.
        for (float x = -5; x <= 5; x += 0.25f) in_and_out.push_back(x);  // through once
        for (float x = 5; x >= 0; x -= 0.25f) in_and_out.push_back(x);   // back, and stays
        for (int i = 0; i < 50; ++i) in_and_out.push_back(0);
        const auto entries = drive_through(world, car, in_and_out);
        // One entry for the way through and one for the way back. The 50 steps standing at 0 must
        // add none.
        ASSERT_EQ(entries.size(), 2u);
        EXPECT_EQ(entries[1], (ContactEvent{zone_user, car_user}));
    }
}

TEST(PhysicsTriggers, PassingBesideAZoneIsNoEntry) {
    PhysicsWorld world;
    world.add_body(trigger_zone({0, 1, 0}, {1, 1, 1}, zone_user));
    BodyDesc car_desc = dynamic_box({-5, 0.5f, 1.6f}, car_user);  // its side 10 cm clear of the zone
    // This world has no ground, and a kinematic body is not pulled down by gravity, so the car
    // keeps the height it is given.
    car_desc.kinematic = true;
    const BodyId car = world.add_body(car_desc);
    for (float x = -5; x <= 5; x += 0.25f) {
        world.set_transform(car, {x, 0.5f, 1.6f}, glm::quat(1, 0, 0, 0));
        world.step(test::physics_step);
        EXPECT_TRUE(world.trigger_entries().empty()) << "at x " << x;
    }
}

// A zone on an inactive object, or a car on one, takes no part; coming back
// while overlapping counts as entering.
TEST(PhysicsTriggers, DisabledBodyReportsNothingAndReEnablingInsideIsANewEntry) {
    for (bool disable_zone : {true, false}) {
        SCOPED_TRACE(disable_zone ? "zone disabled" : "car disabled");
        PhysicsWorld world;
        world.add_body(ground_box(1));
        const BodyId zone = world.add_body(trigger_zone({0, 1, 0}, {2, 1, 2}, zone_user));
        const BodyId car = world.add_body(dynamic_box({0, 3, 0}, car_user));
        const BodyId switched = disable_zone ? zone : car;

        // Switched off before the first step, so no overlap has been seen yet. With the zone off,
        // the car has 100 steps to come down to the ground, and the zone is then switched on
        // around it.
        world.set_enabled(switched, false);
        EXPECT_FALSE(world.is_enabled(switched));
        EXPECT_TRUE(entries_over(world, 100).empty());

        world.set_enabled(switched, true);
        auto entries = entries_over(world, 100);
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0], (ContactEvent{zone_user, car_user}));

        // No step runs between the two calls, so the world cannot learn of the absence by
        // stepping. Switching off has to forget the pair by itself for the entry below to appear.
        world.set_enabled(switched, false);
        world.set_enabled(switched, true);
        EXPECT_EQ(entries_over(world, 100).size(), 1u);
        EXPECT_NEAR(world.position(car).y, 0.5f, 0.02f);
    }
}

TEST(PhysicsTriggers, ZoneMovedOntoAndOffASleepingCarReportsEachEntry) {
    PhysicsWorld world;
    world.add_body(ground_box(1));
    const BodyId car = world.add_body(dynamic_box({0, 0.5f, 0}, car_user));
    const BodyId zone = world.add_body(trigger_zone({10, 1, 0}, {1, 1, 1}, zone_user));
    run_steps(world, 250);  // the car has settled and Bullet has put it to sleep
    // A precondition: with an awake car the rest would not show that a zone's move alone is enough
    // to be noticed.
    ASSERT_FALSE(world.bullet_body(car)->isActive());

    world.set_transform(zone, {0, 1, 0}, glm::quat(1, 0, 0, 0));
    EXPECT_EQ(entries_over(world, 100).size(), 1u);
    // Moving off reports nothing, but it must end the overlap, or the return below would not count
    // as an entry.
    world.set_transform(zone, {10, 1, 0}, glm::quat(1, 0, 0, 0));
    EXPECT_TRUE(entries_over(world, 100).empty());
    world.set_transform(zone, {0, 1, 0}, glm::quat(1, 0, 0, 0));
    EXPECT_EQ(entries_over(world, 100).size(), 1u);
}

TEST(PhysicsTriggers, ZonesReactNeitherToZonesNorToStaticBodies) {
    PhysicsWorld world;
    world.add_body(ground_box(1));                                                // static ground under the zone
    world.add_body(trigger_zone({0, 0, 0}, {2, 1, 2}, zone_user));                // overlaps the ground
    BodyDesc moving_zone = trigger_zone({1, 1.5f, 0}, {2, 1, 2}, zone_user + 1);  // overlaps the other zone only
    moving_zone.kinematic = true;
    const BodyId zone = world.add_body(moving_zone);
    for (int i = 0; i < 50; ++i) {
        // The zone slides from x 1 to 1.49 and overlaps the fixed zone all the way. No car exists
        // here, so an entry of any kind is wrong.
        world.set_transform(zone, {1 + 0.01f * static_cast<float>(i), 1.5f, 0}, glm::quat(1, 0, 0, 0));
        world.step(test::physics_step);
        EXPECT_TRUE(world.trigger_entries().empty());
    }
    EXPECT_TRUE(entries_over(world, 50).empty());
}

TEST(PhysicsTriggers, RemovingABodyInsideAZoneForgetsThePair) {
    PhysicsWorld world;
    world.add_body(ground_box(1));
    const BodyId zone = world.add_body(trigger_zone({0, 1, 0}, {2, 1, 2}, zone_user));
    const BodyId first_car = world.add_body(dynamic_box({0, 0.5f, 0}, car_user));
    ASSERT_EQ(entries_over(world, 5).size(), 1u);

    world.remove_body(first_car);
    EXPECT_TRUE(entries_over(world, 5).empty());
    // The new car has its own user id, so the entry below cannot be a leftover of the removed one.
    world.add_body(dynamic_box({1, 0.5f, 0}, car_user + 1));
    auto entries = entries_over(world, 5);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0], (ContactEvent{zone_user, car_user + 1}));

    world.remove_body(zone);
    EXPECT_TRUE(entries_over(world, 5).empty());
    // Zone overlaps must not turn up among the collisions either. The second car has stood on the
    // ground for several steps, so that contact is no longer new.
    EXPECT_TRUE(world.collision_entries().empty());
}

}  // namespace
}  // namespace velkaro
