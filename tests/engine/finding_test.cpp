// Finding objects by tag, by name or path, and by component type.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine_test_support.hpp"
#include "test_components.hpp"

namespace velkaro::test {
namespace {

using ::testing::UnorderedElementsAre;

using Finding = EngineTest;

// An object counts as active only if its parents are too. Spare is off itself, while Parked is on
// but sits under a parent that is off; neither is found.
TEST_F(Finding, TagsFindOnlyActiveObjects) {
    GameObject* player = engine.create_object("Player");
    player->set_tag("Player");
    GameObject* spare = engine.create_object("Spare");
    spare->set_tag("Player");
    spare->set_active(false);
    GameObject* hidden_parent = engine.create_object("Garage");
    hidden_parent->set_active(false);
    GameObject* parked = engine.create_object("Parked", hidden_parent);
    parked->set_tag("Player");

    EXPECT_EQ(engine.find_with_tag("Player"), player);
    EXPECT_THAT(engine.find_all_with_tag("Player"), UnorderedElementsAre(player));

    player->set_active(false);
    // The two others with this tag are still inactive at this point, so no fallback is left.
    EXPECT_EQ(engine.find_with_tag("Player"), nullptr);
    // Switching the parent on is enough to make Parked findable, with no call on Parked itself.
    // Spare stays off, so Parked is the one match.
    hidden_parent->set_active(true);
    EXPECT_EQ(engine.find_with_tag("Player"), parked);
    EXPECT_EQ(engine.find_with_tag("Nobody"), nullptr);
}

// An object has one tag at a time: setting a new one must take it out of the old tag's results,
// and going back to an earlier tag must work as well.
TEST_F(Finding, RetaggingMovesTheObjectBetweenTags) {
    GameObject* car = engine.create_object("Car");
    car->set_tag("Player");
    car->set_tag("Enemy");
    EXPECT_EQ(engine.find_with_tag("Player"), nullptr);
    EXPECT_EQ(engine.find_with_tag("Enemy"), car);
    car->set_tag("Player");
    EXPECT_EQ(engine.find_with_tag("Player"), car);
    EXPECT_TRUE(engine.find_all_with_tag("Enemy").empty());

    // A draft tagged before it joins the world is found by that tag.
    auto draft = std::make_unique<GameObject>("Rival");
    draft->set_tag("Enemy");
    EXPECT_EQ(engine.find_with_tag("Enemy"), nullptr);
    // attach() takes over ownership and returns the plain pointer to use from here on; `draft` is
    // empty after the move.
    GameObject* rival = engine.attach(std::move(draft));
    EXPECT_EQ(engine.find_with_tag("Enemy"), rival);
}

TEST_F(Finding, DestroyedObjectsLeaveTheirTag) {
    GameObject* car = engine.create_object("Car");
    car->set_tag("Player");
    engine.destroy(car);
    // Destruction waits for the end of the frame, so the tag is looked up only after a tick.
    engine.tick(1.f / 60);
    EXPECT_EQ(engine.find_with_tag("Player"), nullptr);
    EXPECT_TRUE(engine.find_all_with_tag("Player").empty());
}

// Closed is switched off and Label below it is not, which separates "inactive itself" from
// "inactive through a parent". Each row gives the expected result of both lookups for one path.
TEST_F(Finding, PathsAndNames) {
    GameObject* canvas = engine.create_object("Canvas");
    GameObject* panel = engine.create_object("Panel", canvas);
    GameObject* button = engine.create_object("Button", panel);
    GameObject* closed = engine.create_object("Closed", canvas);
    GameObject* label = engine.create_object("Label", closed);
    closed->set_active(false);

    struct Case {
        const char* path;
        GameObject* found;      // by find: active only
        GameObject* found_any;  // by find_any: inactive too
    };
    const Case cases[] = {
        {"Canvas", canvas, canvas},         {"Canvas/Panel/Button", button, button},
        {"Button", button, nullptr},  // a plain name matches at any depth; find_any wants a path
        {"Canvas/Closed", nullptr, closed}, {"Canvas/Closed/Label", nullptr, label},
        {"Label", nullptr, nullptr},        {"Canvas/Nothing", nullptr, nullptr},
        {"Panel/Button", nullptr, nullptr},  // a path starts at the root
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // An inactive object must give null here, even where find_any reaches it by the same path.
        EXPECT_EQ(engine.find(c.path), c.found);
        EXPECT_EQ(engine.find_any(c.path), c.found_any);
    }
    EXPECT_EQ(button->path(), "Canvas/Panel/Button");
    // find_child takes a path relative to the object it is called on, so "Panel/Button" works here
    // although find() rejects it. It also reaches into inactive children.
    EXPECT_EQ(canvas->find_child("Panel/Button"), button);
    EXPECT_EQ(canvas->find_child("Closed/Label"), label);
}

// The inactive root comes first under the shared name. The search must go on to the second one
// instead of giving up, both for the root itself and for a child below it.
TEST_F(Finding, APathFindsTheActiveOneOfRootsSharingAName) {
    GameObject* old_hud = engine.create_object("Hud");
    engine.create_object("Speed", old_hud);
    old_hud->set_active(false);
    GameObject* hud = engine.create_object("Hud");
    GameObject* speed = engine.create_object("Speed", hud);
    EXPECT_EQ(engine.find("Hud"), hud);
    EXPECT_EQ(engine.find("Hud/Speed"), speed);
}

// Adds nothing to its base; it is there to check that a search for TestProbe also returns classes
// derived from it.
class TestProbeVariant : public TestProbe {};

TEST_F(Finding, ObjectsOfATypeAreActiveOnes) {
    Draft sleeping("Sleeping");
    sleeping.probe();
    // Switched off while still a draft, so it joins the world without ever having been active and
    // must not show up in the search by type.
    sleeping.object().set_active(false);
    GameObject* asleep = sleeping.attach(engine);
    EXPECT_EQ(engine.find_object_of_type<TestProbe>(), nullptr);

    TestProbe* awake = probed(engine, "Awake");
    EXPECT_EQ(engine.find_object_of_type<TestProbe>(), awake);
    EXPECT_EQ(engine.find_object_of_type<TestFields>(), nullptr);

    // A derived class counts as its base.
    GameObject* other = engine.create_object("Other");
    auto* variant = other->add_component<TestProbeVariant>();
    EXPECT_THAT(engine.find_objects_of_type<TestProbe>(), UnorderedElementsAre(awake, variant));

    // Type searches follow later switches in both directions: Awake drops out here and Sleeping,
    // switched on below, comes in.
    awake->object().set_active(false);
    EXPECT_EQ(engine.find_object_of_type<TestProbe>(), variant);
    asleep->set_active(true);
    EXPECT_THAT(engine.find_objects_of_type<TestProbe>(),
                UnorderedElementsAre(variant, asleep->get_component<TestProbe>()));

    // Gone once destroyed at the end of the frame.
    engine.destroy(other);
    engine.destroy(asleep);
    engine.tick(1.f / 60);
    // Awake still exists but is inactive, and the other two are destroyed, so nothing is left to
    // find.
    EXPECT_EQ(engine.find_object_of_type<TestProbe>(), nullptr);
}

// A draft has a name, a tag and a component but was never attached, so none of the three kinds of
// lookup may return it.
TEST_F(Finding, DraftsAreNotFound) {
    Draft d("Draft");
    d.probe();
    d.object().set_tag("Player");
    EXPECT_EQ(engine.find("Draft"), nullptr);
    EXPECT_EQ(engine.find_with_tag("Player"), nullptr);
    EXPECT_EQ(engine.find_object_of_type<TestProbe>(), nullptr);
}

}  // namespace
}  // namespace velkaro::test
