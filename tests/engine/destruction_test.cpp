// Destruction: carried out at the end of the frame; references then read as gone.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine_test_support.hpp"
#include "test_components.hpp"

namespace velkaro::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using Destruction = EngineTest;

// The bomb asks for its own destruction in on_update, and the watcher looks at it later in the
// same frame.
TEST_F(Destruction, IsDeferredToTheEndOfTheFrame) {
    TestProbe* bomb = probed(engine, "Bomb");
    TestProbe* watcher = probed(engine, "Watcher");
    engine.tick(1.f / 60);
    Ref<GameObject> bomb_object(&bomb->object());
    // One reference to the object and one to its component, since both have to read as gone
    // afterwards.
    Ref<TestProbe> bomb_probe(bomb);

    bool alive_in_frame = false;
    bomb->act["on_update"] = [&](TestProbe& self) { engine.destroy(&self.object()); };
    // on_late_update follows the on_update hooks, so this reads the reference after destroy() was
    // called but before the frame has ended.
    watcher->act["on_late_update"] = [&](TestProbe&) { alive_in_frame = bool(bomb_object); };
    Journal::clear();
    engine.tick(1.f / 60);

    EXPECT_TRUE(alive_in_frame);
    EXPECT_FALSE(bomb_object);
    EXPECT_FALSE(bomb_probe.alive());
    EXPECT_EQ(bomb_probe.get(), nullptr);
    // The doomed object still gets its on_late_update, and only then on_disable and on_destroy.
    // Physics steps are left out, so the list holds just the hooks this test is about.
    EXPECT_THAT(Journal::without_fixed("Bomb."),
                ElementsAre("Bomb.on_update", "Bomb.on_late_update", "Bomb.on_disable", "Bomb.on_destroy"));
    EXPECT_EQ(engine.find("Bomb"), nullptr);
    EXPECT_EQ(engine.roots().size(), 1u);
}

// Page is off when the tree starts to go, and Keeper's on_disable switches it on in the middle of
// that. Page must still be destroyed with the tree, and nothing may go on updating it.
TEST_F(Destruction, APartSwitchedOnAgainWhileTheTreeGoesOffGoesToo) {
    TestProbe* panel = probed(engine, "Panel");
    TestProbe* page = probed(engine, "Page", &panel->object());
    TestProbe* keeper = probed(engine, "Keeper", &panel->object());
    engine.tick(1.f / 60);
    page->object().set_active(false);
    // A later part's last hook shows the page again, after the tree walk went past it.
    keeper->act["on_disable"] = [&](TestProbe&) { page->object().set_active(true); };
    Ref<TestProbe> page_ref(page);
    engine.destroy(&panel->object());
    engine.tick(1.f / 60);
    EXPECT_FALSE(page_ref);
    Journal::clear();
    // An extra frame after the destruction: a leftover entry for Page in the update lists would
    // show up here.
    engine.tick(1.f / 60);
    EXPECT_EQ(Journal::count("Page.on_update"), 0) << "nothing of the tree is still updated";
    EXPECT_TRUE(engine.find_objects_of_type<TestProbe>().empty());
}

TEST_F(Destruction, OutsideAFrameItWaitsForTheFrameEnd) {
    TestProbe* p = probed(engine, "Crate");
    Ref<GameObject> crate(&p->object());
    engine.destroy(&p->object());
    EXPECT_TRUE(crate);
    // A reference reads as alive until the frame ends, so destroy_pending() is how code can tell
    // that an object is already on its way out.
    EXPECT_TRUE(crate->destroy_pending());
    engine.tick(1.f / 60);
    EXPECT_FALSE(crate);
    // Woken before it was destroyed, so it hears of its end.
    EXPECT_EQ(Journal::count("Crate.on_destroy"), 1);
}

TEST_F(Destruction, AParentTakesItsChildrenAlong) {
    TestProbe* car = probed(engine, "Car");
    TestProbe* driver = probed(engine, "Driver", &car->object());
    Draft spare("Spare");
    spare.probe();
    // Spare is switched off before it joins the world, so it never wakes. It goes with its parent
    // but adds no entry to the journal checked below.
    spare.object().set_active(false);
    Ref<GameObject> spare_object(spare.attach(engine, &car->object()));
    Ref<TestProbe> driver_ref(driver);
    engine.tick(1.f / 60);

    Journal::clear();
    engine.destroy(&car->object());
    engine.tick(1.f / 60);
    EXPECT_FALSE(driver_ref);
    EXPECT_FALSE(spare_object);
    // The whole tree is disabled, parent first, before the first on_destroy runs, so Driver is
    // still there while Car hears on_disable.
    EXPECT_THAT(Journal::entries(),
                ElementsAre("Car.on_fixed_update", "Driver.on_fixed_update", "Car.on_update", "Driver.on_update",
                            "Car.on_late_update", "Driver.on_late_update", "Car.on_disable", "Driver.on_disable",
                            "Car.on_destroy", "Driver.on_destroy"));
}

TEST_F(Destruction, AChildAloneLeavesItsParent) {
    GameObject* car = engine.create_object("Car");
    GameObject* wheel = engine.create_object("Wheel", car);
    engine.create_object("Seat", car);
    engine.destroy(wheel);
    engine.tick(1.f / 60);
    // The parent's child list closes up: Seat was the second child and is now at index 0.
    ASSERT_EQ(car->children().size(), 1u);
    EXPECT_EQ(car->child(0)->name(), "Seat");
    EXPECT_EQ(engine.find("Car/Wheel"), nullptr);
}

// Destroying a component takes neither its object nor the component beside it, but it waits for
// the end of the frame just as an object does.
TEST_F(Destruction, AComponentAlone) {
    Draft d("Car");
    TestProbe* horn = d.probe("Horn");
    d.probe("Engine");
    GameObject* car = d.attach(engine);
    engine.tick(1.f / 60);
    Ref<TestProbe> horn_ref(horn);
    Ref<GameObject> car_ref(car);

    Journal::clear();
    engine.destroy(horn);
    EXPECT_TRUE(horn_ref);
    engine.tick(1.f / 60);
    EXPECT_FALSE(horn_ref);
    EXPECT_TRUE(car_ref);
    ASSERT_EQ(car->components().size(), 1u);
    EXPECT_EQ(car->get_component<TestProbe>()->name(), "Engine");
    EXPECT_EQ(Journal::count("Horn.on_disable"), 1);
    EXPECT_EQ(Journal::count("Horn.on_destroy"), 1);
    EXPECT_EQ(Journal::count("Horn.on_update"), 1);  // its last frame
    EXPECT_EQ(Journal::count("Engine.on_destroy"), 0);
    engine.tick(1.f / 60);
    EXPECT_EQ(Journal::count("Horn.on_update"), 1);
    // Two frames since the journal was cleared, so the surviving component has updated twice and
    // Horn only in the first.
    EXPECT_EQ(Journal::count("Engine.on_update"), 2);
}

// Horn is asked for twice by itself and twice more through its object, all within one frame. The
// four requests must still end in one on_destroy.
TEST_F(Destruction, DestroyingTwiceDestroysOnce) {
    in_child_process([&] {
        Draft d("Car");
        TestProbe* horn = d.probe("Horn");
        GameObject* car = d.attach(engine);
        engine.destroy(horn);
        engine.destroy(horn);
        engine.destroy(car);
        engine.destroy(car);
        engine.tick(1.f / 60);
        EXPECT_EQ(Journal::count("Horn.on_destroy"), 1);
        EXPECT_TRUE(engine.roots().empty());
    });
}

TEST_F(Destruction, ObjectsThatNeverWokeGetNoHooks) {
    Draft d("Parked");
    d.probe();
    d.object().set_active(false);
    Ref<GameObject> parked(d.attach(engine));
    // Parked was never active and so never had its on_create; without that it gets no on_disable
    // or on_destroy either.
    engine.destroy(parked.get());
    engine.tick(1.f / 60);
    EXPECT_FALSE(parked);
    EXPECT_THAT(Journal::entries(), IsEmpty());
}

TEST_F(Destruction, AnInactiveObjectIsNotDisabledAgain) {
    TestProbe* p = probed(engine, "Car");
    engine.tick(1.f / 60);
    p->object().set_active(false);
    // Switching the object off has already run on_disable. Clearing the journal here means a
    // second one during destruction would be seen.
    Journal::clear();
    engine.destroy(&p->object());
    engine.tick(1.f / 60);
    EXPECT_THAT(Journal::entries(), ElementsAre("Car.on_destroy"));
}

// Hooks that call destroy() while the end of the frame is carrying out destructions. The new
// requests are met in the same tick, and a component reached in two ways still hears on_destroy
// once.
TEST_F(Destruction, DestroyingDuringOnDestroy) {
    in_child_process([&] {
        TestProbe* first = probed(engine, "First");
        TestProbe* second = probed(engine, "Second");
        Draft d("Third");
        d.probe("ThirdA");
        TestProbe* third_b = d.probe("ThirdB");
        GameObject* third = d.attach(engine);
        engine.tick(1.f / 60);
        Ref<GameObject> second_ref(&second->object());

        // First takes Second along; Third's first component destroys its neighbour as it goes.
        first->act["on_destroy"] = [&](TestProbe&) { engine.destroy(&second->object()); };
        // get_component returns ThirdA, the first probe added. Its neighbour ThirdB is already
        // going with the object when this asks for it again.
        third->get_component<TestProbe>()->act["on_destroy"] = [&](TestProbe&) { engine.destroy(third_b); };
        engine.destroy(&first->object());
        engine.destroy(third);
        Journal::clear();
        engine.tick(1.f / 60);
        // Nobody asked for Second before the tick, so it is gone only because requests made during
        // destruction are picked up before the tick returns.
        EXPECT_FALSE(second_ref);
        EXPECT_TRUE(engine.roots().empty());
        EXPECT_EQ(Journal::count("Second.on_destroy"), 1);
        EXPECT_EQ(Journal::count("ThirdB.on_destroy"), 1);
    });
}

TEST_F(Destruction, AReferenceDoesNotFollowItsSlotToANewObject) {
    GameObject* old_car = engine.create_object("OldCar");
    Ref<GameObject> old_ref(old_car);
    engine.destroy(old_car);
    engine.tick(1.f / 60);
    // New objects may take the freed slots; the old reference still reads gone.
    std::vector<Ref<GameObject>> fresh;
    for (int i = 0; i < 8; ++i) fresh.emplace_back(engine.create_object("NewCar"));
    EXPECT_FALSE(old_ref);
    for (auto& r : fresh) EXPECT_TRUE(r);
    // Two references are equal only if they mean the same object, so a gone one must not match a
    // newcomer that may sit in its old slot.
    EXPECT_FALSE(old_ref == fresh[0]);
}

TEST_F(Destruction, DestroyAfterSomeGameSeconds) {
    TestProbe* p = probed(engine, "Flare");
    Ref<GameObject> flare(&p->object());
    engine.tick(1.f / 60);  // frame 1
    engine.destroy_after(&p->object(), 0.5f);
    // 29 of the 30 frames in 0.5 s, so the flare has one frame left to live.
    run_frames(engine, 29);
    EXPECT_TRUE(flare);
    engine.set_time_scale(0.f);
    // Paused frames do not count towards the delay; otherwise the flare would be gone long before
    // the clock runs again.
    run_frames(engine, 100);
    EXPECT_TRUE(flare);
    engine.set_time_scale(1.f);
    engine.tick(1.f / 60);  // the frame reaching 0.5 s later
    EXPECT_FALSE(flare);
}

}  // namespace
}  // namespace velkaro::test
