// Copies into the running scene: of templates, and of objects already in it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine_test_support.hpp"
#include "platform/scene_manager.hpp"
#include "test_components.hpp"

namespace velkaro::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Positions pass through rotations and scales in floating point, so they are compared within a
// small tolerance and not exactly.
void expect_near(const Vec3& actual, const Vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

// Runs on the committed fixture folder and not on an empty one, because the tests need its Taxi
// template and its paint material.
class Instantiate : public ::testing::Test {
protected:
    Instantiate() { Journal::clear(); }
    SceneManager& scenes() { return engine.scenes(); }
    Engine engine{fixture_data()};
};

TEST_F(Instantiate, ATemplateAtAPositionAndRotation) {
    TemplateRef taxi = engine.assets().template_named("Taxi");
    ASSERT_TRUE(taxi);
    // A quarter turn about the y axis takes forward from +z to +x, which is the {1, 0, 0} checked
    // below.
    const Quat facing_east = quat_from_euler_degrees({0, 90, 0});
    GameObject* a = scenes().instantiate(taxi, {10, 0, 5}, facing_east);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->name(), "Taxi");
    EXPECT_EQ(a->tag(), "Player");
    expect_near(a->position(), {10, 0, 5});
    expect_near(a->forward(), {1, 0, 0});  // the given rotation, not the file's
    // The driver sits 1 ahead, stretched to 2 by the taxi's scale.
    GameObject* driver = a->find_child("Driver");
    ASSERT_NE(driver, nullptr);
    expect_near(driver->position(), {12, 0, 5});

    // Placed before it woke, and woken at once.
    auto* fields = a->get_component<TestFields>();
    // The component noted its position in on_create. Seeing the final place there shows that hooks
    // can rely on the position they were given.
    expect_near(fields->position_at_create, {10, 0, 5});
    // The parent gets both its hooks before the child gets its first.
    EXPECT_THAT(Journal::entries(),
                ElementsAre("Taxi.on_create", "Taxi.on_enable", "Driver.on_create", "Driver.on_enable"));
    EXPECT_EQ(engine.find("Taxi/Driver"), driver);
}

// Two copies are made before either is checked. If references led back to the template or to the
// other copy, the comparison with each copy's own parts would fail.
TEST_F(Instantiate, EachCopyOfATemplatePointsIntoItself) {
    TemplateRef taxi = engine.assets().template_named("Taxi");
    GameObject* a = scenes().instantiate(taxi, {0, 0, 0}, Quat(1, 0, 0, 0));
    GameObject* b = scenes().instantiate(taxi, {5, 0, 0}, Quat(1, 0, 0, 0));
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    for (GameObject* copy : {a, b}) {
        auto* f = copy->get_component<TestFields>();
        EXPECT_EQ(f->target.get(), copy->find_child("Driver"));
        EXPECT_EQ(f->partner.get(), f);
        ASSERT_EQ(f->stops.size(), 2u);
        EXPECT_EQ(f->stops[0].get(), copy);
        EXPECT_EQ(f->stops[1].get(), copy->find_child("Driver"));
    }
}

// The position and rotation passed in are world ones even with a parent. The parent is moved,
// turned and scaled so that taking them as local would give a different place: {90, 1, 4} in the
// world is {5, 0.5, -2} under this parent.
TEST_F(Instantiate, UnderAParentTheWorldPlacementHolds) {
    GameObject* rank = engine.create_object("TaxiRank");
    rank->set_position({100, 0, 0});
    rank->set_euler_angles({0, 180, 0});
    rank->set_local_scale({2, 2, 2});
    const Quat facing_east = quat_from_euler_degrees({0, 90, 0});
    GameObject* taxi = scenes().instantiate(engine.assets().template_named("Taxi"), {90, 1, 4}, facing_east, rank);
    ASSERT_NE(taxi, nullptr);
    EXPECT_EQ(taxi->parent(), rank);
    expect_near(taxi->position(), {90, 1, 4});
    expect_near(taxi->forward(), {1, 0, 0});
    // The parent was already taken into account when on_create ran, so the hook saw the world
    // position too.
    expect_near(taxi->get_component<TestFields>()->position_at_create, {90, 1, 4});
}

// A template that can't be built must fail as a whole: null is returned, one line is logged, and
// no object or hook call is left behind.
TEST_F(Instantiate, MissingOrBrokenTemplatesGiveNothing) {
    LogCapture log;
    EXPECT_FALSE(engine.assets().template_named("Hovercraft"));
    EXPECT_EQ(scenes().instantiate(TemplateRef(), {0, 0, 0}, Quat(1, 0, 0, 0)), nullptr);

    TempDir dir;
    // The first component is valid and the second has a bad value for `gear`. The journal check at
    // the end shows that the valid one was not woken before the error was found.
    dir.write(
        "templates/Wreck.json",
        R"({"objects": [{"name": "Wreck", "components": [{"TestProbe": {}}, {"TestFields": {"gear": "Park"}}]}]})");
    // A template with two top objects is refused, since instantiate returns a single one.
    dir.write("templates/Pair.json", R"({"objects": [{"name": "One"}, {"name": "Two"}]})");
    Engine other(dir.path());
    // Drops whatever starting the second engine logged, so that the counts below cover only the
    // failed templates.
    log.take();
    EXPECT_EQ(other.scenes().instantiate(other.assets().template_named("Wreck"), {0, 0, 0}, Quat(1, 0, 0, 0)), nullptr);
    auto lines = log.take();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_THAT(lines[0], HasSubstr("Wreck.json"));
    EXPECT_THAT(lines[0], HasSubstr("gear"));
    EXPECT_EQ(other.scenes().instantiate(other.assets().template_named("Pair"), {0, 0, 0}, Quat(1, 0, 0, 0)), nullptr);
    // take() also empties the log, so this line belongs to Pair alone.
    EXPECT_EQ(log.take().size(), 1u);
    EXPECT_TRUE(other.roots().empty());
    EXPECT_TRUE(Journal::entries().empty());
}

// Truck (fields pointing at itself, its cab and outside) with a cab that
// points back at the truck and out to a depot.
class Copies : public Instantiate {
protected:
    Copies() {
        outside = engine.create_object("Depot");
        outside_fields = outside->add_component<TestFields>();
        truck = engine.create_object("Truck");
        truck->set_tag("Player");
        truck->set_layer(3);
        truck->set_local_scale({1, 2, 1});
        cab = engine.create_object("Cab", truck);
        cab->set_local_position({0, 1, 2});
        GameObject* trailer = engine.create_object("Trailer", truck);
        // An inactive child is part of the tree, so it has to be copied, stay inactive, and be
        // followed by references like the others.
        trailer->set_active(false);

        auto* f = truck->add_component<TestFields>();
        f->count = 4;
        f->title = "hauler";
        f->gear = TestGear::Drive;
        f->lanes = {2, 3};
        f->tint = {0.1f, 0.2f, 0.3f, 1.f};
        f->paint = engine.assets().material("paint");
        f->target = cab;
        f->partner = f;
        // Mixes an active child, an object outside the tree and an inactive child, so one list has
        // to be treated item by item when it is copied.
        f->stops = {cab, outside, trailer};
        auto* horn = truck->add_component<TestProbe>();
        horn->label = "Horn";
        // Disabled before the copy is made, so that the copy can be checked for the flag and for
        // the missing on_enable.
        horn->set_enabled(false);

        auto* cf = cab->add_component<TestFields>();
        cf->target = truck;
        cf->partner = outside_fields;
        // Building the truck ran hooks of its own. With those cleared, the journal holds only what
        // copying causes.
        Journal::clear();
    }
    GameObject* outside = nullptr;
    TestFields* outside_fields = nullptr;
    GameObject* truck = nullptr;
    GameObject* cab = nullptr;
};

// References are resolved for each target: one inside the copied tree is swapped for its
// counterpart in the copy, one outside is kept. This works in both directions, from truck to cab
// and from cab back to truck.
TEST_F(Copies, ReferencesInsideFollowTheCopyAndOutsideStay) {
    GameObject* copy = scenes().instantiate(*truck, {50, 0, 0}, Quat(1, 0, 0, 0));
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy, truck);
    GameObject* copy_cab = copy->find_child("Cab");
    GameObject* copy_trailer = copy->find_child("Trailer");
    ASSERT_NE(copy_cab, nullptr);
    ASSERT_NE(copy_trailer, nullptr);

    auto* f = copy->get_component<TestFields>();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->target.get(), copy_cab);
    EXPECT_EQ(f->partner.get(), f);
    ASSERT_EQ(f->stops.size(), 3u);
    EXPECT_EQ(f->stops[0].get(), copy_cab);
    EXPECT_EQ(f->stops[1].get(), outside);
    EXPECT_EQ(f->stops[2].get(), copy_trailer);

    auto* cf = copy_cab->get_component<TestFields>();
    ASSERT_NE(cf, nullptr);
    EXPECT_EQ(cf->target.get(), copy);
    EXPECT_EQ(cf->partner.get(), outside_fields);

    // The original still points at its own.
    auto* of = truck->get_component<TestFields>();
    // Copying must not rewrite the source, which would happen if the two shared their fields.
    EXPECT_EQ(of->target.get(), cab);
    EXPECT_EQ(of->partner.get(), of);
    EXPECT_EQ(cab->get_component<TestFields>()->target.get(), truck);
}

TEST_F(Copies, PlainFieldsFlagsAndTransformsAreCopied) {
    // The quarter turn makes the cab's offset show up along x. Its local {0, 1, 2} becomes {0, 2,
    // 2} by the scale, then {2, 2, 0} by the turn, and {52, 2, 0} once moved.
    GameObject* copy = scenes().instantiate(*truck, {50, 0, 0}, quat_from_euler_degrees({0, 90, 0}));
    ASSERT_NE(copy, nullptr);
    auto* f = copy->get_component<TestFields>();
    EXPECT_EQ(f->count, 4);
    EXPECT_EQ(f->title, "hauler");
    EXPECT_EQ(f->gear, TestGear::Drive);
    EXPECT_THAT(f->lanes, ElementsAre(2, 3));
    EXPECT_EQ(f->tint, Color(0.1f, 0.2f, 0.3f, 1.f));
    // The copy uses the very material the asset store hands out, not a duplicate of it.
    EXPECT_EQ(f->paint, engine.assets().material("paint"));
    EXPECT_EQ(copy->tag(), "Player");
    EXPECT_EQ(copy->layer(), 3);
    expect_near(copy->local_scale(), {1, 2, 1});
    expect_near(copy->position(), {50, 0, 0});
    // The cab keeps its place in the truck: 2 ahead (now east) and 1 up, stretched by 2.
    expect_near(copy->find_child("Cab")->position(), {52, 2, 0});
    EXPECT_FALSE(copy->find_child("Trailer")->active_self());
    auto* horn = copy->get_component<TestProbe>();
    ASSERT_NE(horn, nullptr);
    EXPECT_EQ(horn->label, "Horn");
    EXPECT_FALSE(horn->enabled());
    // A disabled component is still created, but on_enable waits until it is enabled.
    EXPECT_THAT(Journal::entries(), ElementsAre("Horn.on_create"));
    // The original and its copy: the copied tag also counts in searches, not just in the field.
    EXPECT_EQ(engine.find_all_with_tag("Player").size(), 2u);
}

}  // namespace
}  // namespace velkaro::test
