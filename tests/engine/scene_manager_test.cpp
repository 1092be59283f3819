// Scenes by name and build index; loading, reloading, objects that survive a
// load, listeners, and loading in the background.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine_test_support.hpp"
#include "platform/scene_manager.hpp"
#include "test_components.hpp"

namespace velkaro::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Every test gets its own engine on the fixture data with the scene folder scanned but no scene
// loaded. The journal is static and shared by all tests, so it is cleared first; otherwise counts
// from an earlier test would add to this one's.
class Scenes : public ::testing::Test {
protected:
    // The engine member is already built when this body runs, so scenes() can be used here.
    // Scanning only lists the scenes: a reload straight after it is still refused.
    Scenes() {
        Journal::clear();
        scenes().scan(fixture_data() / "scenes");
    }
    SceneManager& scenes() { return engine.scenes(); }
    Engine engine{fixture_data()};
};

TEST_F(Scenes, NamesAreCaseInsensitiveAndIndexedByBuildOrder) {
    // A wrong count ends the test here, before the lookups by index 0 to 3.
    ASSERT_EQ(scenes().scene_count(), 4);
    // Listed scenes first, in their order; the rest by name.
    EXPECT_EQ(scenes().scene_name(0), "Garage");
    EXPECT_EQ(scenes().scene_name(1), "City_Race");
    EXPECT_EQ(scenes().scene_name(2), "Field_Test");
    EXPECT_EQ(scenes().scene_name(3), "Zeta_Extra");
    struct Case {
        const char* name;
        int index;
    };
    // "Garage2" extends a listed name, so a lookup that matched by prefix would give 0 instead of
    // -1, the answer for a name that is not listed.
    const Case cases[] = {{"Garage", 0},    {"garage", 0},     {"GARAGE", 0},   {"city_race", 1},
                          {"City_Race", 1}, {"zeta_extra", 3}, {"Garage2", -1}, {"", -1}};
    for (const Case& c : cases) EXPECT_EQ(scenes().build_index(c.name), c.index) << c.name;
}

TEST_F(Scenes, LoadingByAnyCaseOrIndex) {
    // Between frames a load takes effect before it returns, so the checks need no tick. The active
    // name is the listed spelling, not the one asked for.
    ASSERT_TRUE(scenes().load("city_RACE"));
    EXPECT_EQ(scenes().active_name(), "City_Race");
    EXPECT_EQ(scenes().active_build_index(), 1);
    EXPECT_NE(engine.find("Start"), nullptr);
    EXPECT_TRUE(scenes().render_settings().fog);
    EXPECT_EQ(scenes().render_settings().fog_mode, FogMode::Exponential);

    // City_Race goes first because it turns fog on: a load that left the old render settings in
    // place would still show fog here.
    ASSERT_TRUE(scenes().load(0));
    EXPECT_EQ(scenes().active_name(), "Garage");
    EXPECT_EQ(engine.find("Start"), nullptr);
    EXPECT_NE(engine.find("Garage/Lift"), nullptr);
    EXPECT_FALSE(scenes().render_settings().fog);  // each scene brings its own
}

TEST_F(Scenes, UnknownScenesAreOneLogLineAndChangeNothing) {
    ASSERT_TRUE(scenes().load("Garage"));
    // A Ref turns false when its object is destroyed. Looking up the name again could not tell the
    // first Garage from one made anew.
    Ref<GameObject> garage(engine.find("Garage"));
    LogCapture log;
    EXPECT_FALSE(scenes().load("Paddock"));
    EXPECT_FALSE(scenes().load(17));
    EXPECT_FALSE(scenes().load(-1));
    const auto lines = log.take();
    // Three refusals give three lines. This is an ASSERT because indexing a shorter vector below
    // would be undefined behaviour.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_THAT(lines[0], HasSubstr("Paddock"));
    EXPECT_THAT(lines[1], HasSubstr("17"));
    EXPECT_TRUE(garage);
    EXPECT_EQ(scenes().active_name(), "Garage");
}

TEST_F(Scenes, ObjectsOfASceneFindEachOtherWhenTheyWake) {
    ASSERT_TRUE(scenes().load("City_Race"));
    // The entry says "found" only if Finish/Flag exists by the time Start looks for it. Waking
    // each object as soon as it is made could let Start look too early.
    EXPECT_EQ(Journal::count("Start.seek(Finish/Flag)=found"), 1);
}

TEST_F(Scenes, KeptObjectsSurviveALoadAndTheRestGo) {
    ASSERT_TRUE(scenes().load("Garage"));
    TestProbe* music = probed(engine, "Music");
    probed(engine, "Track", &music->object());
    TestProbe* litter = probed(engine, "Litter");
    // Only Music is marked as kept. Track is never marked and survives as its child, while Litter,
    // made at run time like Music, shows that unmarked objects go even when no scene file made
    // them.
    engine.keep_across_scene_loads(&music->object());
    // Taken before the load, since the raw litter pointer must not be used once its object is
    // gone.
    Ref<GameObject> music_ref(&music->object()), litter_ref(&litter->object()), garage(engine.find("Garage"));
    engine.tick(1.f / 60);

    // From here the journal holds only what the load itself causes, so each count of 1 below is
    // one destruction by the load.
    Journal::clear();
    ASSERT_TRUE(scenes().load("City_Race"));
    EXPECT_TRUE(music_ref);
    EXPECT_NE(engine.find("Music/Track"), nullptr);
    EXPECT_FALSE(litter_ref);
    EXPECT_FALSE(garage);
    EXPECT_NE(engine.find("Start"), nullptr);
    EXPECT_EQ(Journal::count("Garage.on_destroy"), 1);
    EXPECT_EQ(Journal::count("Lift.on_destroy"), 1);
    EXPECT_EQ(Journal::count("Litter.on_destroy"), 1);
    EXPECT_EQ(Journal::count("Music.on_destroy"), 0);
    EXPECT_EQ(Journal::count("Track.on_destroy"), 0);
    // A kept object is not switched off during the change of scene, so its component sees no
    // disable either.
    EXPECT_EQ(Journal::count("Music.on_disable"), 0);

    // Kept objects keep running, and survive the next load too.
    Journal::clear();
    engine.tick(1.f / 60);
    EXPECT_EQ(Journal::count("Music.on_update"), 1);
    ASSERT_TRUE(scenes().load("Garage"));
    EXPECT_TRUE(music_ref);
}

TEST_F(Scenes, ALoadDuringAFrameHappensAtItsEnd) {
    ASSERT_TRUE(scenes().load("Garage"));
    engine.tick(1.f / 60);
    TestProbe* garage = engine.find("Garage")->get_component<TestProbe>();
    bool old_scene_in_late_update = false;
    garage->act["on_update"] = [&](TestProbe& self) {
        // During a frame, true means the load was accepted, not that it has happened: the active
        // scene is still Garage in this frame's late update.
        EXPECT_TRUE(scenes().load("City_Race"));
        self.act.erase("on_update");
    };
    // Late update comes after the update that asked for the load, so this looks between request
    // and change. The result goes into a local because the component is gone when it is checked,
    // and it stays false if the hook never runs.
    garage->act["on_late_update"] = [&](TestProbe&) {
        old_scene_in_late_update = engine.find("Start") == nullptr && scenes().active_name() == "Garage";
    };
    Journal::clear();
    engine.tick(1.f / 60);
    EXPECT_TRUE(old_scene_in_late_update);
    EXPECT_EQ(scenes().active_name(), "City_Race");
    EXPECT_EQ(engine.find("Garage"), nullptr);
    // The new scene wakes at the end of the frame, too late for that frame's hooks. Start is
    // created and enabled, but has no on_start or on_update yet.
    EXPECT_THAT(Journal::with_prefix("Start.on_"), ElementsAre("Start.on_create", "Start.on_enable"));
}

TEST_F(Scenes, TheLastLoadOfAFrameWins) {
    ASSERT_TRUE(scenes().load("Garage"));
    std::vector<std::string> told;
    // Added after Garage has loaded, so the list holds only what the frame below brings.
    scenes().add_loaded_listener([&](const std::string& s) { told.push_back(s); });
    TestProbe* garage = engine.find("Garage")->get_component<TestProbe>();
    garage->act["on_update"] = [&](TestProbe& self) {
        EXPECT_TRUE(scenes().load("Zeta_Extra"));
        // Both calls are accepted, and the second replaces the first. Zeta_Extra is not loaded and
        // then swapped out: its listener call would show in the list.
        EXPECT_TRUE(scenes().load("City_Race"));
        self.act.erase("on_update");
    };
    engine.tick(1.f / 60);
    EXPECT_THAT(told, ElementsAre("City_Race"));
    EXPECT_EQ(engine.find("Extra"), nullptr);
    EXPECT_NE(engine.find("Start"), nullptr);
}

// Marked for destruction, then swept away by a load between frames: it goes once.
TEST_F(Scenes, WhatIsMarkedForDestructionBeforeALoad) {
    struct Case {
        const char* what;
        std::function<void(GameObject& garage)> mark;
    };
    // The object is passed in rather than captured, because it does not exist until the scene is
    // loaded inside the child process.
    const Case cases[] = {
        {"the object", [&](GameObject& garage) { engine.destroy(&garage); }},
        {"a component", [&](GameObject& garage) { engine.destroy(garage.get_component<TestProbe>()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Run apart, so that a crash from destroying something twice stays in its own case. The
        // journal is not cleared between cases, so the count of 1 also relies on one child's
        // entries not reaching the next.
        in_child_process([&] {
            ASSERT_TRUE(scenes().load("Garage"));
            engine.tick(1.f / 60);
            c.mark(*engine.find("Garage"));
            ASSERT_TRUE(scenes().load("City_Race"));
            // Gives a destruction still waiting from before the load time to come due. If it were
            // carried out again, the count below would be 2.
            run_frames(engine, 2);
            EXPECT_EQ(Journal::count("Garage.on_destroy"), 1);
            EXPECT_NE(engine.find("Start"), nullptr);
        });
    }
}

TEST_F(Scenes, ReloadMakesTheSceneAfresh) {
    std::vector<std::string> told;
    // Notes whether the Lift is there at the moment of the call, which shows that a scene's
    // objects are in place before its listeners hear of it.
    scenes().add_loaded_listener(
        [&](const std::string& scene) { told.push_back(scene + (engine.find("Garage/Lift") ? "+lift" : "-lift")); });
    EXPECT_FALSE(scenes().reload());  // nothing loaded yet
    ASSERT_TRUE(scenes().load("garage"));
    Ref<GameObject> first(engine.find("Garage"));
    engine.tick(1.f / 60);
    // Changes the running object so that the scene's own tag, "Respawn", can only come back if the
    // object is made anew.
    engine.find("Garage")->set_tag("Untagged");

    ASSERT_TRUE(scenes().reload());
    EXPECT_FALSE(first);
    GameObject* again = engine.find("Garage");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->tag(), "Respawn");
    EXPECT_EQ(scenes().active_name(), "Garage");
    // One for the first load and one for the reload; the journal is not cleared in between.
    EXPECT_EQ(Journal::count("Garage.on_create"), 2);
    EXPECT_THAT(told, ElementsAre("Garage+lift", "Garage+lift"));

    ASSERT_TRUE(scenes().load("City_Race"));
    EXPECT_THAT(told, ElementsAre("Garage+lift", "Garage+lift", "City_Race-lift"));
}

// Copies the fixture scenes into a fresh data folder and adds a broken one.
class BrokenScenes : public ::testing::Test {
protected:
    BrokenScenes() {
        Journal::clear();
        std::filesystem::copy(fixture_data(), dir.path(), std::filesystem::copy_options::recursive);
        dir.write("scenes/Broken.json",
                  R"({"objects": [{"name": "Wreck", "components": [{"TestFields": {"count": "many"}}]}]})");
        engine.scenes().scan(dir / "scenes");
        // An EXPECT, because the ASSERT macros return from the function and cannot be used in a
        // constructor.
        EXPECT_TRUE(engine.scenes().load("Garage"));
        garage = engine.find("Garage");
        engine.tick(1.f / 60);
        // Drops the entries of Garage waking and running, so that later counts cover only the
        // broken load.
        Journal::clear();
    }
    // The Ref proves it is the same Garage and not a fresh copy, and the single root shows that
    // nothing half built was left beside it.
    void expect_garage_untouched() {
        EXPECT_EQ(engine.scenes().active_name(), "Garage");
        EXPECT_TRUE(garage);
        EXPECT_EQ(engine.roots().size(), 1u);
        EXPECT_EQ(engine.find("Wreck"), nullptr);
        EXPECT_EQ(Journal::count("Garage.on_destroy") + Journal::count("Garage.on_disable"), 0);
    }
    // Must stay above the engine: members are built in this order and the engine takes its path.
    // They are destroyed in reverse, so the folder outlasts the engine.
    TempDir dir;
    Engine engine{dir.path()};
    Ref<GameObject> garage;
};

TEST_F(BrokenScenes, ABrokenFileLeavesTheRunningScene) {
    LogCapture log;
    EXPECT_FALSE(engine.scenes().load("broken"));
    // Loads can wait for the end of a frame, so one is run to show that nothing was left pending.
    engine.tick(1.f / 60);
    const auto lines = log.take();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_THAT(lines[0], HasSubstr("Broken.json"));
    EXPECT_THAT(lines[0], HasSubstr("Wreck"));
    EXPECT_THAT(lines[0], HasSubstr("count"));
    expect_garage_untouched();
}

TEST_F(BrokenScenes, ABrokenFileInTheBackgroundLeavesTheRunningScene) {
    LogCapture log;
    auto load = engine.scenes().load_in_background("Broken");
    engine.scenes().wait_for_background_load();
    // Several frames after the load has finished, so that an error reported again on each frame
    // would break the count of one line.
    run_frames(engine, 3);
    EXPECT_TRUE(load->failed());
    // A failed load also counts as done, so code that polls is_done() does not wait for ever.
    EXPECT_TRUE(load->is_done());
    const auto lines = log.take();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_THAT(lines[0], HasSubstr("Broken.json"));
    EXPECT_THAT(lines[0], HasSubstr("count"));
    expect_garage_untouched();

    // An unknown name fails at once.
    auto unknown = engine.scenes().load_in_background("Nowhere");
    EXPECT_TRUE(unknown->failed());
    EXPECT_TRUE(unknown->is_done());
}

TEST_F(Scenes, BackgroundLoadHoldsAtNineTenthsUntilAllowed) {
    ASSERT_TRUE(scenes().load("Garage"));
    Ref<GameObject> garage(engine.find("Garage"));
    engine.tick(1.f / 60);
    std::vector<std::string> told;
    scenes().add_loaded_listener([&](const std::string& s) { told.push_back(s); });

    auto load = scenes().load_in_background("CITY_RACE");
    // Cleared before any frame runs, so the load cannot activate the scene however fast it
    // finishes.
    load->allow_scene_activation = false;
    EXPECT_EQ(load->scene(), "City_Race");
    float last = 0.f;
    // The cap of 200 frames keeps a stuck load from hanging the test. Progress may stand still
    // between frames but must not fall back or pass 0.9.
    for (int i = 0; i < 200 && load->progress() < 0.9f; ++i) {
        const float p = load->progress();
        EXPECT_GE(p, last);
        EXPECT_LE(p, 0.9f);
        last = p;
        engine.tick(1.f / 60);
    }
    // Covers a loop that ran out before the load finished. The ten frames after it would let a
    // load that ignores the flag slip through.
    scenes().wait_for_background_load();
    run_frames(engine, 10);
    EXPECT_EQ(load->progress(), 0.9f);
    EXPECT_FALSE(load->is_done());
    EXPECT_EQ(scenes().active_name(), "Garage");
    EXPECT_TRUE(garage);
    EXPECT_EQ(engine.find("Start"), nullptr);
    EXPECT_TRUE(told.empty());

    // Allowed: the old scene still has its whole frame, the new one takes over at its end.
    load->allow_scene_activation = true;
    Journal::clear();
    engine.tick(1.f / 60);
    EXPECT_TRUE(load->is_done());
    EXPECT_FALSE(load->failed());
    EXPECT_EQ(load->progress(), 1.f);
    EXPECT_EQ(scenes().active_name(), "City_Race");
    EXPECT_FALSE(garage);
    EXPECT_NE(engine.find("Start"), nullptr);
    EXPECT_THAT(told, ElementsAre("City_Race"));
    // The old scene gets its update and late update first, and only then is it disabled and
    // destroyed, in that order.
    EXPECT_THAT(Journal::without_fixed("Garage."),
                ElementsAre("Garage.on_update", "Garage.on_late_update", "Garage.on_disable", "Garage.on_destroy"));
    EXPECT_THAT(Journal::with_prefix("Start.on_"), ElementsAre("Start.on_create", "Start.on_enable"));
}

// A build order that is no list of names is no order: one line naming the
// file, and the scenes go by name.
TEST(BuildOrder, AnEntryThatIsNoNameIsRefusedNamingTheFile) {
    // A number and a null among the names, and an object where the list should be.
    for (const char* order : {R"(["B", 3])", R"(["B", null])", R"({"first": "B"})"}) {
        SCOPED_TRACE(order);
        TempDir dir;
        dir.write("scenes/A.json", R"({"objects": []})");
        dir.write("scenes/B.json", R"({"objects": []})");
        dir.write("scenes/build_order.json", order);
        Engine engine(dir.path());
        LogCapture log;
        engine.scenes().scan(dir / "scenes");
        const auto lines = log.take();
        ASSERT_EQ(lines.size(), 1u) << ::testing::PrintToString(lines);
        EXPECT_THAT(lines[0], HasSubstr("build_order.json"));
        // Three files lie in the folder, but build_order.json is not counted as a scene.
        ASSERT_EQ(engine.scenes().scene_count(), 2);
        // A comes first only if the whole order is dropped. Keeping the valid "B" from the first
        // two orders would put B at index 0.
        EXPECT_EQ(engine.scenes().scene_name(0), "A");
    }
}

// A list nested inside the order: named by its place in one short line, never
// printed whole, however deep it goes.
TEST(BuildOrder, ANestedEntryIsNamedByItsPlaceNotPrinted) {
    // The entry is 1003 characters long, so a line under 200 cannot contain it. At 500 deep it
    // stays below the limit of 1024, so it is refused for being a list and not for its depth.
    const std::string deep = std::string(500, '[') + R"("B")" + std::string(500, ']');
    TempDir dir;
    dir.write("scenes/A.json", R"({"objects": []})");
    dir.write("scenes/B.json", R"({"objects": []})");
    dir.write("scenes/build_order.json", R"(["B", )" + deep + "]");
    Engine engine(dir.path());
    LogCapture log;
    engine.scenes().scan(dir / "scenes");
    const auto lines = log.take();
    ASSERT_EQ(lines.size(), 1u);
    // Entries are counted from 1: "B" is entry 1 and the nested list entry 2.
    EXPECT_THAT(lines[0], HasSubstr("build_order.json: entry 2 is a list, not a scene name"));
    EXPECT_LT(lines[0].size(), 200u);
    EXPECT_EQ(engine.scenes().scene_name(0), "A");
}

// Nested past any file of ours, the order is refused before anything walks
// it; run apart, so that a stack overflow fails this test alone.
TEST(BuildOrder, AnOrderNestedFiftyThousandDeepIsRefusedAndTheScenesGoByName) {
    in_child_process([] {
        TempDir dir;
        dir.write("scenes/A.json", R"({"objects": []})");
        // The brackets balance, so depth is the only reason to refuse this text.
        dir.write("scenes/build_order.json", std::string(50000, '[') + std::string(50000, ']'));
        Engine engine(dir.path());
        LogCapture log;
        engine.scenes().scan(dir / "scenes");
        const auto lines = log.take();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_THAT(lines[0], HasSubstr("build_order.json: nested more than 1024 deep"));
        EXPECT_EQ(engine.scenes().scene_count(), 1);
    });
}

}  // namespace
}  // namespace velkaro::test
