// The order of a component's hooks, and which components get them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine_test_support.hpp"
#include "test_components.hpp"

namespace velkaro::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using Lifecycle = EngineTest;

// Setup hooks run inside the call that adds the object: on_create and on_enable are already
// journalled before any tick. The first tick then brings on_start ahead of that same frame's
// updates.
TEST_F(Lifecycle, HooksOfTheFirstFramesComeInOrder) {
    probed(engine, "Car");
    EXPECT_THAT(Journal::entries(), ElementsAre("Car.on_create", "Car.on_enable"));

    // Clearing before each tick lets the list that follows hold the hooks of that one frame alone.
    Journal::clear();
    // One frame of 1/60 s reaches about 0.0167 s of game time. That is short of the 0.02 s a
    // physics step takes (50 steps a game second in the cases further down), so no on_fixed_update
    // is journalled here.
    engine.tick(1.f / 60);
    EXPECT_THAT(Journal::entries(), ElementsAre("Car.on_start", "Car.on_update", "Car.on_late_update"));

    // The second frame reaches 0.033 s of game time: one physics step, before the updates.
    Journal::clear();
    engine.tick(1.f / 60);
    EXPECT_THAT(Journal::entries(), ElementsAre("Car.on_fixed_update", "Car.on_update", "Car.on_late_update"));
}

// Starting belongs to the component's whole life and not to each time it is enabled. Both ways of
// switching are tried, on the component and on its object, and both happen between frames, so no
// update is lost: 3 frames before and 3 after give the 6 updates.
TEST_F(Lifecycle, StartRunsOnceWhateverIsSwitched) {
    TestProbe* p = probed(engine, "Car");
    run_frames(engine, 3);
    p->set_enabled(false);
    p->set_enabled(true);
    p->object().set_active(false);
    p->object().set_active(true);
    run_frames(engine, 3);
    EXPECT_EQ(Journal::count("Car.on_create"), 1);
    EXPECT_EQ(Journal::count("Car.on_start"), 1);
    EXPECT_EQ(Journal::count("Car.on_update"), 6);
}

// Create and enable come in pairs for each object, because each probed() call finishes them before
// the next object exists. From the tick on, the hooks are grouped by kind instead: both starts,
// then both updates, then both late updates. A late update may therefore rely on every update of
// its frame being done.
TEST_F(Lifecycle, LateUpdatesFollowAllUpdates) {
    probed(engine, "A");
    probed(engine, "B");
    engine.tick(1.f / 60);
    EXPECT_THAT(Journal::entries(),
                ElementsAre("A.on_create", "A.on_enable", "B.on_create", "B.on_enable", "A.on_start", "B.on_start",
                            "A.on_update", "B.on_update", "A.on_late_update", "B.on_late_update"));
}

// One run of frames with a fixed real length and time scale. The steps and game seconds are those
// added after the start frame, so the start frame's own share is left out of both.
struct FixedCase {
    const char* what;
    float time_scale;
    float real_dt;
    int frames;
    int steps;
    double game_seconds;  // game time the frames add
};

TEST_F(Lifecycle, FixedStepsFollowGameTime) {
    // In each moving case the frames add about one game second, which holds 50 steps of 0.02 s
    // however it is cut up: 60 × 1/60, 30 × 1/30, 120 × 1/60 × 0.5 or 30 × 1/60 × 2. In the stall
    // case each 1 s frame counts as 0.333 s, so 3 frames add 0.999 s. The clock goes from 0.333 s
    // to 1.332 s, which is from 16 whole steps to 66.
    const FixedCase cases[] = {
        {"one second at 60 frames a second", 1.f, 1.f / 60, 60, 50, 1.0},
        {"one second at 30 frames a second", 1.f, 1.f / 30, 30, 50, 1.0},
        {"half speed for two seconds", 0.5f, 1.f / 60, 120, 50, 1.0},
        {"double speed for half a second", 2.f, 1.f / 60, 30, 50, 1.0},
        {"paused", 0.f, 1.f / 60, 60, 0, 0.0},
        {"stalls are capped at a third of a second", 1.f, 1.f, 3, 50, 0.999},
    };
    for (const FixedCase& c : cases) {
        SCOPED_TRACE(c.what);
        Journal::clear();
        // Each case needs an engine of its own, since the time scale, the clocks and the part of a
        // step left over from earlier frames would otherwise carry into the next case.
        Engine e(dir.path());
        e.set_time_scale(c.time_scale);
        probed(e, "Body");
        e.tick(c.real_dt);  // the start frame
        // Steps and game time are compared as differences from here, because the start frame has
        // already moved the clock and, with a long frame, may have passed whole steps.
        const int before = Journal::count("Body.on_fixed_update");
        const double time_before = e.time().time;
        run_frames(e, c.frames, c.real_dt);
        EXPECT_EQ(Journal::count("Body.on_fixed_update") - before, c.steps);
        EXPECT_NEAR(e.time().time - time_before, c.game_seconds, 1e-4);
        // Real time is neither scaled nor capped and includes the start frame, hence the extra
        // one. The stall case shows the gap: 4 frames of 1 s read 4.0 s here while its game time
        // grew by 0.999 s.
        EXPECT_NEAR(e.time().real_time, double(c.real_dt) * (c.frames + 1), 1e-4);
    }
}

// Switching an object reaches its children in the same call, parent first in both directions,
// without waiting for a tick.
TEST_F(Lifecycle, SwitchingTheObjectDisablesAndEnablesItsTree) {
    TestProbe* parent = probed(engine, "Parent");
    probed(engine, "Child", &parent->object());
    run_frames(engine, 1);

    Journal::clear();
    parent->object().set_active(false);
    EXPECT_THAT(Journal::entries(), ElementsAre("Parent.on_disable", "Child.on_disable"));
    run_frames(engine, 3);
    // The list is unchanged after three more frames, so a switched-off tree gets no updates,
    // physics steps or repeated on_disable.
    EXPECT_THAT(Journal::entries(), ElementsAre("Parent.on_disable", "Child.on_disable"));

    Journal::clear();
    parent->object().set_active(true);
    EXPECT_THAT(Journal::entries(), ElementsAre("Parent.on_enable", "Child.on_enable"));
    engine.tick(1.f / 60);
    EXPECT_EQ(Journal::count("Parent.on_update"), 1);
    EXPECT_EQ(Journal::count("Child.on_update"), 1);
    // The child started in the very first frame, so waking it again must not start it a second
    // time.
    EXPECT_EQ(Journal::count("Child.on_start"), 0);
}

TEST_F(Lifecycle, SwitchingOneComponentTouchesOnlyIt) {
    // Both probes sit on one object, so the journal labels are what tells the switched component
    // from its neighbour.
    Draft d("Car");
    TestProbe* engine_sound = d.probe("Sound");
    d.probe("Wheels");
    d.attach(engine);
    run_frames(engine, 1);

    Journal::clear();
    engine_sound->set_enabled(false);
    EXPECT_THAT(Journal::entries(), ElementsAre("Sound.on_disable"));
    run_frames(engine, 2);
    EXPECT_EQ(Journal::count("Sound.on_update"), 0);
    EXPECT_EQ(Journal::count("Wheels.on_update"), 2);

    Journal::clear();
    engine_sound->set_enabled(true);
    EXPECT_THAT(Journal::entries(), ElementsAre("Sound.on_enable"));
    engine.tick(1.f / 60);
    EXPECT_EQ(Journal::count("Sound.on_update"), 1);
}

// Being active depends on the parents too. The box is never switched itself, yet moving it below
// the inactive shelf disables it at once, and moving it back to the top level enables it at once.
TEST_F(Lifecycle, MovingUnderAnInactiveParentSwitchesOff) {
    GameObject* shelf = engine.create_object("Shelf");
    shelf->set_active(false);
    TestProbe* box = probed(engine, "Box");
    engine.tick(1.f / 60);

    Journal::clear();
    box->object().set_parent(shelf);
    EXPECT_THAT(Journal::entries(), ElementsAre("Box.on_disable"));
    // find() passes over objects that are inactive through a parent, so the box cannot be looked
    // up by name while it is on the shelf.
    EXPECT_EQ(engine.find("Box"), nullptr);
    run_frames(engine, 2);
    EXPECT_THAT(Journal::entries(), ElementsAre("Box.on_disable"));

    box->object().set_parent(nullptr);
    // The journal was not cleared since the move, so the list shows the one on_disable followed by
    // the one on_enable, with no second on_create or on_start.
    EXPECT_THAT(Journal::entries(), ElementsAre("Box.on_disable", "Box.on_enable"));
    EXPECT_EQ(engine.find("Box"), &box->object());
}

// Three kinds of sleeper are set up: Parent is inactive itself, Child is active but below it, and
// Hidden is both inactive and below it. None of them gets even on_create, which waits until the
// object is first active in the tree.
TEST_F(Lifecycle, InactiveObjectsAndTheirChildrenSleep) {
    Draft parent("Parent");
    parent.probe();
    parent.object().set_active(false);
    GameObject* p = parent.attach(engine);
    probed(engine, "Child", p);
    Draft hidden("Hidden");
    hidden.probe();
    hidden.object().set_active(false);
    hidden.attach(engine, p);
    run_frames(engine, 5);
    EXPECT_THAT(Journal::entries(), IsEmpty());

    // Waking the parent wakes the child that is itself active, not the hidden one.
    p->set_active(true);
    engine.tick(1.f / 60);
    EXPECT_THAT(Journal::with_prefix("Parent."), ElementsAre("Parent.on_create", "Parent.on_enable", "Parent.on_start",
                                                             "Parent.on_update", "Parent.on_late_update"));
    EXPECT_THAT(Journal::with_prefix("Child."), ElementsAre("Child.on_create", "Child.on_enable", "Child.on_start",
                                                            "Child.on_update", "Child.on_late_update"));
    EXPECT_THAT(Journal::with_prefix("Hidden."), IsEmpty());
}

// The object is active, so on_create runs on attaching, but on_enable and on_start wait for the
// component itself. Once enabled it gets both, in that order, and joins the updates of the next
// tick.
TEST_F(Lifecycle, ADisabledComponentIsCreatedButNotStarted) {
    Draft d("Car");
    d.probe()->set_enabled(false);
    TestProbe* p = d.object().get_component<TestProbe>();
    d.attach(engine);
    run_frames(engine, 2);
    EXPECT_THAT(Journal::entries(), ElementsAre("Car.on_create"));

    Journal::clear();
    p->set_enabled(true);
    engine.tick(1.f / 60);
    EXPECT_THAT(Journal::entries(),
                ElementsAre("Car.on_enable", "Car.on_start", "Car.on_update", "Car.on_late_update"));
}

TEST_F(Lifecycle, AnObjectMadeDuringAnUpdateStartsNextFrame) {
    TestProbe* maker = probed(engine, "Maker");
    engine.tick(1.f / 60);
    // An action stored under a hook's name runs inside that hook. It removes itself, because
    // otherwise the next tick would make a second "Made" whose on_create and on_enable would break
    // the last list.
    maker->act["on_update"] = [this](TestProbe& self) {
        probed(engine, "Made");
        self.act.erase("on_update");
    };

    Journal::clear();
    engine.tick(1.f / 60);
    // Creation is immediate even in the middle of the updates, but the starts of this frame are
    // already over. The new object therefore gets neither a start nor an update until the next
    // tick.
    EXPECT_THAT(Journal::with_prefix("Made."), ElementsAre("Made.on_create", "Made.on_enable"));

    Journal::clear();
    engine.tick(1.f / 60);
    EXPECT_THAT(Journal::with_prefix("Made."), ElementsAre("Made.on_start", "Made.on_update", "Made.on_late_update"));
}

// Unlike an object made in an update, one made while the starts are running is still taken in by
// them, and so gets its updates in that same frame.
TEST_F(Lifecycle, AnObjectMadeDuringAStartBeginsTheSameFrame) {
    Draft d("Maker");
    d.probe()->act["on_start"] = [this](TestProbe&) { probed(engine, "Made"); };
    d.attach(engine);
    engine.tick(1.f / 60);
    EXPECT_THAT(Journal::with_prefix("Made."), ElementsAre("Made.on_create", "Made.on_enable", "Made.on_start",
                                                           "Made.on_update", "Made.on_late_update"));
}

TEST_F(Lifecycle, AnObjectSwitchedOffByAnEarlierUpdateIsNotUpdated) {
    TestProbe* first = probed(engine, "First");
    TestProbe* second = probed(engine, "Second");
    engine.tick(1.f / 60);
    // The second probe comes later in the update order, so it is switched off after the frame
    // began but before its turn. Its on_disable runs at once and both remaining hooks of that
    // frame must be skipped.
    first->act["on_update"] = [second](TestProbe&) { second->object().set_active(false); };
    Journal::clear();
    engine.tick(1.f / 60);
    EXPECT_EQ(Journal::count("Second.on_disable"), 1);
    EXPECT_EQ(Journal::count("Second.on_update"), 0);
    EXPECT_EQ(Journal::count("Second.on_late_update"), 0);
}

// A component switched off during the starts must not cost another component its start.
TEST_F(Lifecycle, SwitchingOffDuringStartsSkipsNoOtherStart) {
    // A way of switching something off from inside a start. The action receives the component that
    // is starting and an object whose own start has already run.
    struct Case {
        const char* what;
        std::function<void(TestProbe& self, GameObject& earlier)> in_start;
    };
    const Case cases[] = {
        {"a component disables itself", [](TestProbe& self, GameObject&) { self.set_enabled(false); }},
        {"an object started before is switched off",
         [](TestProbe&, GameObject& earlier) { earlier.set_active(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Journal::clear();
        Engine e(dir.path());
        GameObject& earlier = probed(e, "Earlier")->object();
        Draft d("Switcher");
        // The starts run in the order Earlier, Switcher, Neighbour, Later. Neighbour shares the
        // switching object and Later stands on another one, so a start skipped because the list
        // shrank would show on one of them. The references captured here live until the end of
        // this pass, which outlasts both ticks.
        d.probe("Switcher")->act["on_start"] = [&](TestProbe& self) { c.in_start(self, earlier); };
        d.probe("Neighbour");
        d.attach(e);
        probed(e, "Later");
        e.tick(1.f / 60);
        EXPECT_EQ(Journal::count("Neighbour.on_start"), 1);
        EXPECT_EQ(Journal::count("Later.on_start"), 1);
        e.tick(1.f / 60);
        // Two updates after two ticks mean neither component sat out the first frame, so their
        // starts were not merely put off to the second.
        EXPECT_EQ(Journal::count("Neighbour.on_update"), 2);
        EXPECT_EQ(Journal::count("Later.on_update"), 2);
    }
}

}  // namespace
}  // namespace velkaro::test

namespace velkaro::test {
namespace {

// A panel that hides its own entries as it switches off (as selection
// panels do): the entries stop too, and nothing of them runs afterwards.
TEST_F(Lifecycle, AChildHiddenByItsParentsOnDisableStopsToo) {
    TestProbe* panel = probed(engine, "Panel");
    TestProbe* entry = probed(engine, "Entry", &panel->object());
    // The entry is reached twice, by this action and by the panel's own switching off of its
    // children, yet it must get on_disable exactly once.
    panel->act["on_disable"] = [entry](TestProbe&) { entry->object().set_active(false); };
    run_frames(engine, 2);
    Journal::clear();
    panel->object().set_active(false);
    EXPECT_EQ(Journal::count("Entry.on_disable"), 1);
    run_frames(engine, 3);
    EXPECT_EQ(Journal::count("Entry.on_update"), 0);
    // Destroying the panel takes the entry with it, so from here on the entry may be named only
    // through the journal and not through its pointer.
    engine.destroy(&panel->object());
    run_frames(engine, 3);  // the entry's components are gone and no longer run
    EXPECT_EQ(Journal::count("Entry.on_update"), 0);
}

}  // namespace
}  // namespace velkaro::test
