// Colliders and rigid bodies on objects: bodies follow objects, objects follow
// bodies, and zones tell both sides once per entry.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/collision/physics_system.hpp"
#include "platform/engine.hpp"

namespace velkaro {
namespace {

// Counts the trigger entries and first contacts its object sees.
class ContactCounter final : public Component {
public:
    // The counts are never reset, so a test reads totals since the object was made and compares
    // them across runs.
    int triggers = 0;
    int contacts = 0;
    std::string last_tag;
    void on_trigger_enter(Collider& other) override {
        ++triggers;
        // Either kind of touch overwrites the tag, so it names the latest other object, zone or
        // solid.
        last_tag = other.object().tag();
    }
    void on_collision_enter(Collider& other) override {
        ++contacts;
        last_tag = other.object().tag();
    }
    static void describe(Description<ContactCounter>&) {}
};
VELKARO_TEST_COMPONENT(ContactCounter);

class PhysicsSystemTest : public ::testing::Test {
protected:
    Engine engine{std::filesystem::temp_directory_path()};
    // Declared after the engine it is built on, so it is destroyed before it.
    PhysicsSystem physics{engine};

    GameObject* ground() {
        GameObject* g = engine.create_object("Ground");
        g->set_tag("road");
        g->add_component<BoxCollider>()->size = {100, 1, 100};
        // The box is 1 high, so a centre at -0.5 puts its top at y = 0, and a crate at rest has
        // its centre near 0.5.
        g->set_position({0, -0.5f, 0});
        return g;
    }
    GameObject* crate(const Vec3& at, int layer = 0) {
        GameObject* c = engine.create_object("Crate");
        c->set_layer(layer);
        c->set_position(at);
        c->add_component<BoxCollider>();
        c->add_component<Rigidbody>();
        c->add_component<ContactCounter>();
        return c;
    }
    GameObject* zone(const Vec3& at, const std::string& tag) {
        GameObject* z = engine.create_object("Zone");
        z->set_tag(tag);
        z->set_position(at);
        auto* box = z->add_component<BoxCollider>();
        box->is_trigger = true;
        box->size = {4, 4, 4};
        z->add_component<ContactCounter>();
        return z;
    }
    void run(float seconds) {
        // The cast drops any part of a frame: 0.5 s gives 30 ticks.
        for (int i = 0; i < int(seconds * 60); ++i) engine.tick(1.f / 60);
    }
};

TEST_F(PhysicsSystemTest, ACrateFallsAndRestsOnTheGroundAndTouchesItOnce) {
    ground();
    GameObject* c = crate({0, 5, 0});
    run(3);
    EXPECT_NEAR(c->position().y, 0.5f, 0.05f);
    // The landing may count more than one contact, so the total is kept here and only has to stand
    // still afterwards.
    const int landed = c->get_component<ContactCounter>()->contacts;
    EXPECT_GE(landed, 1);
    EXPECT_EQ(c->get_component<ContactCounter>()->last_tag, "road");
    run(2);  // resting is not a new contact
    EXPECT_EQ(c->get_component<ContactCounter>()->contacts, landed);
}

TEST_F(PhysicsSystemTest, LayersThatIgnoreEachOtherFallThrough) {
    GameObject* g = ground();
    g->set_layer(16);
    PhysicsSystem::ignore_layer_collision(8, 16);
    GameObject* falls = crate({0, 2, 0}, 8);
    GameObject* rests = crate({3, 2, 0}, 0);
    run(2);
    // The slab's underside is at -1, so below -2 the crate has passed right through it.
    EXPECT_LT(falls->position().y, -2.f);
    EXPECT_NEAR(rests->position().y, 0.5f, 0.05f);
    // The rule is set through a static call and not on this test's own physics, so it is undone
    // for later tests. The checks above use EXPECT, so a failure there still reaches this line.
    PhysicsSystem::ignore_layer_collision(8, 16, false);
}

TEST_F(PhysicsSystemTest, AZoneReportsEachEntryOnceToBothObjects) {
    ground();
    GameObject* z = zone({20, 1, 0}, "win");
    GameObject* c = crate({0, 0.5f, 0});
    run(0.5f);
    c->set_position({20, 0.5f, 0});  // the game moves the car into the zone
    run(1);
    // The zone spans y from -1 to 3 and so overlaps the ground too. A count of 1 means that pair,
    // neither of which has a rigid body, is not reported.
    EXPECT_EQ(z->get_component<ContactCounter>()->triggers, 1);
    EXPECT_EQ(c->get_component<ContactCounter>()->triggers, 1);
    EXPECT_EQ(c->get_component<ContactCounter>()->last_tag, "win");

    c->set_position({-20, 0.5f, 0});
    // Frames must pass while the crate is outside, or the move back would not be seen as a new
    // entry.
    run(0.5f);
    c->set_position({20, 0.5f, 0});
    run(0.5f);
    EXPECT_EQ(c->get_component<ContactCounter>()->triggers, 2);
}

TEST_F(PhysicsSystemTest, AZoneMovesWithItsParent) {
    ground();
    GameObject* holder = engine.create_object("Race Point Holder");
    GameObject* z = zone({0, 1, 0}, "Level_Point");
    z->set_parent(holder, false);
    z->set_local_position({0, 1, 0});
    GameObject* c = crate({30, 0.5f, 0});
    run(0.5f);
    EXPECT_EQ(c->get_component<ContactCounter>()->triggers, 0);
    // The zone keeps its local offset of 1 up, so it lands at (30, 1, 0) and reaches x from 28 to
    // 32 around the crate, which has not moved.
    holder->set_position({30, 0, 0});  // only the parent moves
    run(0.5f);
    EXPECT_EQ(c->get_component<ContactCounter>()->triggers, 1);
}

TEST_F(PhysicsSystemTest, AnInactiveZoneDoesNotReact) {
    ground();
    GameObject* z = zone({0, 1, 0}, "win");
    z->set_active(false);
    GameObject* c = crate({0, 0.5f, 0});
    run(1);
    EXPECT_EQ(c->get_component<ContactCounter>()->triggers, 0);
    // The crate already stands inside, so waking the zone has to count as the entry.
    z->set_active(true);
    run(0.5f);
    EXPECT_EQ(c->get_component<ContactCounter>()->triggers, 1);
}

TEST_F(PhysicsSystemTest, KinematicRoundTripDropsMotion) {
    ground();
    GameObject* c = crate({0, 0.5f, 0});
    auto* body = c->get_component<Rigidbody>();
    run(0.2f);
    body->set_velocity({10, 0, 0});
    body->set_kinematic(true);
    body->set_kinematic(false);
    // No frame runs between the switches and this check, so the speed is lost by the switching
    // itself and not by friction.
    EXPECT_NEAR(glm::length(body->velocity()), 0.f, 1e-4f);
}

TEST_F(PhysicsSystemTest, RaycastFindsTheNearestObject) {
    ground();
    crate({0, 0.5f, 10});
    run(0.1f);
    auto hit = physics.raycast({0, 0.5f, 0}, {0, 0, 1}, 50);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object->name(), "Crate");
    // The ray runs level at 0.5, above the ground's top, and meets the crate's near face at 10 -
    // 0.5 = 9.5.
    EXPECT_NEAR(hit->distance, 9.5f, 0.1f);
    EXPECT_FALSE(physics.raycast({0, 0.5f, 0}, {0, 0, -1}, 50));
}

TEST_F(PhysicsSystemTest, DestroyedBodiesLeaveTheWorld) {
    ground();
    GameObject* c = crate({0, 0.5f, 10});
    run(0.1f);
    engine.destroy(c);
    // Frames run before the cast, so the test does not ask that the body be gone the moment
    // destroy returns.
    run(0.1f);
    EXPECT_FALSE(physics.raycast({0, 0.5f, 0}, {0, 0, 1}, 50));
}

}  // namespace
}  // namespace velkaro
