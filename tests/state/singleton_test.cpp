/*
 * Exercises how a Singleton type settles on its one instance. mInstance() keeps returning the
 * instance it holds until that one is destroyed, and otherwise searches the scene. A single find
 * is taken and renamed after its type, none leads to a new object that survives scene loads, and
 * several are destroyed with one logged error and replaced by a new one. Passing a pointer sets
 * the instance without a search. Destruction completes in engine.tick(), so some tests look both
 * before and after it.
 */
#include "state/singleton.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/handle.hpp"
#include "state/game_data.hpp"
#include "state_fixture.hpp"

namespace velkaro {

// A second singleton type, to show each type keeps its own instance and name.
class garage_radio final : public Singleton<garage_radio> {
public:
    // Stays empty because the tests need only this type's instance, its name and its error line.
    static void describe(Description<garage_radio>&) {}
};
VELKARO_TEST_COMPONENT(garage_radio);

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using SingletonTest = test::StateTest;

const std::string kTwoGameDataError =
    "You have more than one game_data in the scene. You only need 1, it's a singleton!";

// Give the object a name other than "game_data": the tests tell by the renaming whether
// mInstance() took it. Without a parent it becomes a root object.
game_data* place_game_data(Engine& engine, const std::string& name, GameObject* parent = nullptr) {
    return engine.create_object(name, parent)->add_component<game_data>();
}

TEST_F(SingletonTest, NoneInTheSceneCreatesOnePersistentObjectNamedAfterTheType) {
    // A bystander, to show that surviving a scene load is granted to the holder and not to the
    // objects around it.
    GameObject* unrelated = engine.create_object("Canvas");

    game_data* instance = game_data::mInstance();

    ASSERT_NE(instance, nullptr);
    GameObject& holder = instance->object();
    EXPECT_EQ(holder.name(), "game_data");
    EXPECT_EQ(holder.parent(), nullptr);
    EXPECT_TRUE(holder.survives_scene_load());
    EXPECT_FALSE(unrelated->survives_scene_load());
    EXPECT_EQ(holder.components().size(), 1u);
    EXPECT_EQ(game_data::mInstance(), instance);
    EXPECT_THAT(engine.find_objects_of_type<game_data>(), ElementsAre(instance));
    EXPECT_THAT(take_log_lines(), IsEmpty());
}

TEST_F(SingletonTest, ExactlyOneInTheSceneIsTakenAndRenamed) {
    game_data* placed = place_game_data(engine, "Selection");
    // Counted after the placing, so an extra holder made by mInstance() would show as one root
    // more.
    const size_t roots_before = engine.roots().size();

    EXPECT_EQ(game_data::mInstance(), placed);

    EXPECT_EQ(placed->object().name(), "game_data");
    // A taken object keeps the lifetime the scene gave it; the mark to survive goes to objects the
    // singleton makes itself.
    EXPECT_FALSE(placed->object().survives_scene_load());
    EXPECT_EQ(engine.roots().size(), roots_before);
    EXPECT_THAT(take_log_lines(), IsEmpty());
}

TEST_F(SingletonTest, OneOnAChildObjectIsTakenWhereItSits) {
    GameObject* panel = engine.create_object("Panel");
    game_data* placed = place_game_data(engine, "Holder", panel);

    EXPECT_EQ(game_data::mInstance(), placed);
    // Only the last part of the path changes, from "Panel/Holder" to "Panel/game_data": the object
    // is not moved to the root.
    EXPECT_EQ(placed->object().path(), "Panel/game_data");
}

TEST_F(SingletonTest, SeveralInTheSceneAreDestroyedAndAFreshOneReplacesThem) {
    // Held by Ref because the tick below ends both objects; alive() can still be asked then, where
    // a raw pointer would dangle.
    Ref<GameObject> first = &place_game_data(engine, "First")->object();
    Ref<GameObject> second = &place_game_data(engine, "Second")->object();

    game_data* fresh = game_data::mInstance();

    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(&fresh->object(), first.get());
    EXPECT_NE(&fresh->object(), second.get());
    EXPECT_EQ(fresh->object().name(), "game_data");
    EXPECT_TRUE(fresh->object().survives_scene_load());
    // Taking the lines also clears them, so the empty log further down means that the second call
    // reported nothing.
    EXPECT_THAT(take_log_lines(), ElementsAre(kTwoGameDataError));
    // Still the fresh one before the duplicates are really gone, and no second error.
    EXPECT_EQ(game_data::mInstance(), fresh);
    EXPECT_THAT(take_log_lines(), IsEmpty());

    engine.tick(0.02f);

    EXPECT_FALSE(first.alive());
    EXPECT_FALSE(second.alive());
    EXPECT_THAT(engine.find_objects_of_type<game_data>(), ElementsAre(fresh));
    EXPECT_EQ(game_data::mInstance(), fresh);
}

TEST_F(SingletonTest, DuplicatesAwaitingDestructionAreNotFoundAgain) {
    place_game_data(engine, "First");
    place_game_data(engine, "Second");
    game_data* fresh = game_data::mInstance();
    // Drops the error about First and Second, so the check below speaks for the next search alone.
    take_log_lines();

    // No tick has run yet, so three doomed objects are still waiting. If the search counted them,
    // it would take one or report several.
    engine.destroy(&fresh->object());
    game_data* next = game_data::mInstance();

    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, fresh);
    EXPECT_EQ(next->object().name(), "game_data");
    EXPECT_THAT(take_log_lines(), IsEmpty());
    engine.tick(0.02f);
    EXPECT_THAT(engine.find_objects_of_type<game_data>(), ElementsAre(next));
}

TEST_F(SingletonTest, OneUnderAnObjectAwaitingDestructionIsNotTaken) {
    GameObject* panel = engine.create_object("Panel");
    game_data* doomed = place_game_data(engine, "Holder", panel);
    // The parent is destroyed, not the holder itself, so the search has to respect a destruction
    // pending higher up.
    engine.destroy(panel);

    game_data* instance = game_data::mInstance();

    EXPECT_NE(instance, doomed);
    EXPECT_EQ(instance->object().name(), "game_data");
    EXPECT_THAT(take_log_lines(), IsEmpty());
}

TEST_F(SingletonTest, InstanceIsFoundAgainAfterItsObjectWasDestroyed) {
    Ref<game_data> gone = game_data::mInstance();
    engine.destroy(&gone->object());
    engine.tick(0.02f);
    ASSERT_FALSE(gone.alive());

    // A replacement placed in the scene is taken ...
    game_data* spare = place_game_data(engine, "Spare");
    EXPECT_EQ(game_data::mInstance(), spare);
    EXPECT_EQ(spare->object().name(), "game_data");

    // ... and once that is gone too, a new one is made.
    engine.destroy(&spare->object());
    engine.tick(0.02f);
    game_data* made = game_data::mInstance();
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->object().survives_scene_load());
    EXPECT_THAT(engine.find_objects_of_type<game_data>(), ElementsAre(made));
}

TEST_F(SingletonTest, SetInstanceIsReturnedWithoutLookingAtTheScene) {
    game_data* chosen = place_game_data(engine, "Chosen");
    // With two in the scene a search would destroy both and log the error. The unchanged name
    // "Chosen" and the quiet log show that none took place.
    place_game_data(engine, "Other");

    game_data::mInstance(chosen);

    EXPECT_EQ(game_data::mInstance(), chosen);
    EXPECT_EQ(game_data::Instance(), chosen);
    EXPECT_EQ(chosen->object().name(), "Chosen");
    EXPECT_THAT(take_log_lines(), IsEmpty());
}

TEST_F(SingletonTest, InstancePropertyGoesThroughTheSingleton) {
    game_data* placed = place_game_data(engine, "Placed");
    game_data* other = place_game_data(engine, "Other");
    // Instance and mInstance share one held pointer, so what is set through one is read through
    // the other, and a later set replaces the earlier.
    game_data::Instance(placed);
    EXPECT_EQ(game_data::mInstance(), placed);
    game_data::Instance(other);
    EXPECT_EQ(game_data::Instance(), other);
}

TEST_F(SingletonTest, CreatedInstanceSurvivesASceneLoad) {
    write_scenes({{"x", R"({"objects": [{"name": "x"}]})"}});
    Ref<game_data> instance = game_data::mInstance();
    // An ordinary object beside the instance: its end proves that the load really cleared the
    // scene.
    Ref<GameObject> scene_object = engine.create_object("Scenery");

    ASSERT_TRUE(engine.scenes().load("x"));

    EXPECT_FALSE(scene_object.alive());
    ASSERT_TRUE(instance.alive());
    EXPECT_EQ(game_data::mInstance(), instance.get());
    EXPECT_NE(engine.find("x"), nullptr);
    EXPECT_THAT(engine.find_objects_of_type<game_data>(), ElementsAre(instance.get()));
}

TEST_F(SingletonTest, TwoInASceneFileAreReplacedByOneFreshPersistentObject) {
    write_scenes({{"garage", R"({"objects": [
        {"name": "Data A", "components": [{"game_data": {"zoom": 3}}]},
        {"name": "Data B", "components": [{"game_data": {}}]}]})"}});
    ASSERT_TRUE(engine.scenes().load("garage"));

    game_data* fresh = game_data::mInstance();
    // The lookups by the old names come after this tick, once both duplicates are gone.
    engine.tick(0.02f);

    EXPECT_THAT(take_log_lines(), ElementsAre(kTwoGameDataError));
    EXPECT_EQ(engine.find_any("Data A"), nullptr);
    EXPECT_EQ(engine.find_any("Data B"), nullptr);
    EXPECT_EQ(engine.find("game_data"), &fresh->object());
    EXPECT_TRUE(fresh->object().survives_scene_load());
    // The 3 from "Data A" is not carried over; the replacement starts from the field's default.
    EXPECT_EQ(fresh->zoom, 1);
}

TEST_F(SingletonTest, EachTypeKeepsItsOwnInstanceAndName) {
    game_data* data = game_data::mInstance();
    garage_radio* radio = garage_radio::mInstance();

    EXPECT_NE(&data->object(), &radio->object());
    EXPECT_EQ(radio->object().name(), "garage_radio");
    EXPECT_EQ(game_data::mInstance(), data);
    EXPECT_EQ(garage_radio::mInstance(), radio);
}

TEST_F(SingletonTest, ErrorLineNamesTheDuplicatedType) {
    engine.create_object("Radio 1")->add_component<garage_radio>();
    engine.create_object("Radio 2")->add_component<garage_radio>();
    // A lone game_data beside two radios must be neither counted with them nor destroyed; the last
    // lines take it without an error.
    place_game_data(engine, "Data");

    garage_radio::mInstance();

    EXPECT_THAT(take_log_lines(), ElementsAre("You have more than one garage_radio in the scene. You only need 1, "
                                              "it's a singleton!"));
    EXPECT_EQ(game_data::mInstance()->object().name(), "game_data");
    EXPECT_THAT(take_log_lines(), IsEmpty());
}

}  // namespace
}  // namespace velkaro
