// Timed sequences: coroutines on the game clock, the real clock or frames.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "engine_test_support.hpp"
#include "test_components.hpp"

namespace velkaro::test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// The frame a step of a sequence ran in, as "label@frame".
void mark(const std::string& label) { Journal::add(label + "@" + std::to_string(engine().time().frame)); }

// One wait in a scripted sequence. The seconds are ignored for NextFrame, so those steps leave
// them out.
struct Step {
    SequenceWait::Kind kind;
    float seconds = 0.f;
};

WaitAwaiter wait_for(const Step& s) {
    // NextFrame falls to the default, so every kind yields an awaiter.
    switch (s.kind) {
        case SequenceWait::GameSeconds: return wait_seconds(s.seconds);
        case SequenceWait::RealSeconds: return wait_real_seconds(s.seconds);
        default: return next_frame();
    }
}

// Marks "<label>0" at once, then "<label>1", "<label>2" ... after each wait.
Sequence steps(std::string label, std::vector<Step> waits) {
    // The label and the waits are taken by value, so they live in the coroutine's own frame.
    // References to the caller's temporaries would dangle after the first wait.
    mark(label + "0");
    for (size_t i = 0; i < waits.size(); ++i) {
        co_await wait_for(waits[i]);
        mark(label + std::to_string(i + 1));
    }
}

// Never ends by itself, so a test has to stop it or let its owner go. With 0 seconds it marks once
// a frame, because even a zero wait takes a frame and the loop cannot spin inside one.
Sequence forever(std::string label, float every) {
    for (int i = 0;; ++i) {
        mark(label + std::to_string(i));
        co_await wait_seconds(every);
    }
}

using Sequences = EngineTest;

TEST_F(Sequences, ResumeFramesAtSixtyFramesASecond) {
    struct Case {
        const char* what;
        float time_scale;
        std::vector<Step> waits;
        std::vector<int> frames;  // after the start frame, one per wait
    };
    // In the chain, 0.5 s is 30 frames, the next frame is 31, and 0.25 s adds 15 to make 46. At
    // half speed a frame is worth 1/120 of a game second, so one second takes 120. Sixty float
    // steps of 1/60 need not add up to exactly 1, yet the wake must come at 60 and not at 61.
    const Case cases[] = {
        {"one game second", 1.f, {{SequenceWait::GameSeconds, 1.f}}, {60}},
        {"half a game second", 1.f, {{SequenceWait::GameSeconds, 0.5f}}, {30}},
        {"one frame's length", 1.f, {{SequenceWait::GameSeconds, 1.f / 60}}, {1}},
        {"zero seconds waits a frame", 1.f, {{SequenceWait::GameSeconds, 0.f}}, {1}},
        {"next frame", 1.f, {{SequenceWait::NextFrame}, {SequenceWait::NextFrame}}, {1, 2}},
        {"a chain",
         1.f,
         {{SequenceWait::GameSeconds, 0.5f}, {SequenceWait::NextFrame}, {SequenceWait::GameSeconds, 0.25f}},
         {30, 31, 46}},
        {"game seconds at half speed", 0.5f, {{SequenceWait::GameSeconds, 1.f}}, {120}},
        {"real seconds at half speed", 0.5f, {{SequenceWait::RealSeconds, 1.f}}, {60}},
        {"real seconds while paused", 0.f, {{SequenceWait::RealSeconds, 1.5f}}, {90}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Journal::clear();
        // A new engine for each case, so that neither the frame count nor the time scale carries
        // over.
        Engine e(dir.path());
        e.set_time_scale(c.time_scale);
        TestProbe* p = probed(e, "Runner");
        // Starts at frame 3 rather than 0, so the expected frames really are relative to the
        // start: one game second wakes at 3 + 60 = 63.
        run_frames(e, 3, 1.f / 60);
        const int start = int(e.time().frame);
        p->start_sequence("run", steps("s", c.waits));
        // Runs 30 frames past the last expected wake, so a step that came late or twice would show
        // up.
        run_frames(e, c.frames.back() + 30);
        // The first mark falls in the start frame itself, because the body runs at once up to its
        // first wait.
        std::vector<std::string> expected{"s0@" + std::to_string(start)};
        for (size_t i = 0; i < c.frames.size(); ++i)
            expected.push_back("s" + std::to_string(i + 1) + "@" + std::to_string(start + c.frames[i]));
        EXPECT_THAT(Journal::with_prefix("s"), ElementsAreArray(expected));
    }
}

TEST_F(Sequences, GameSecondsHoldWhilePaused) {
    TestProbe* p = probed(engine, "Runner");
    engine.tick(1.f / 60);
    p->start_sequence("countdown", steps("c", {{SequenceWait::GameSeconds, 1.f}}));
    engine.set_time_scale(0.f);
    // At scale 0 these 300 frames add no game time. The sequence starts at frame 1 and still needs
    // its full 60 frames afterwards: 1 + 300 + 60 = 361.
    run_frames(engine, 300);
    EXPECT_THAT(Journal::with_prefix("c"), ElementsAre("c0@1"));
    EXPECT_TRUE(p->sequence_running("countdown"));
    engine.set_time_scale(1.f);
    run_frames(engine, 60);
    EXPECT_THAT(Journal::with_prefix("c"), ElementsAre("c0@1", "c1@361"));
    EXPECT_FALSE(p->sequence_running("countdown"));
}

// Started in a start hook: it runs at once, and resumes after the updates of
// the frame it wakes in, before the late updates.
class TestCountdown : public TestProbe {
public:
    void on_start() override {
        // Called first so that "Lights.on_start" is in the journal before "count.begin", the order
        // the test expects.
        TestProbe::on_start();
        start_sequence("count", count());
    }
    Sequence count() {
        Journal::add("count.begin");
        co_await wait_seconds(1.f);
        Journal::add("count.end");
    }
    static void describe(Description<TestCountdown>& d) { d.inherit<TestProbe>(); }
};
VELKARO_TEST_COMPONENT(TestCountdown);

TEST_F(Sequences, ASequenceRunsBetweenUpdatesAndLateUpdates) {
    auto draft = std::make_unique<GameObject>("Lights");
    draft->add_component<TestCountdown>();
    engine.attach(std::move(draft));
    engine.tick(1.f / 60);
    EXPECT_THAT(Journal::entries(), ElementsAre("Lights.on_create", "Lights.on_enable", "Lights.on_start",
                                                "count.begin", "Lights.on_update", "Lights.on_late_update"));
    // The sequence starts in frame 1 and is due 60 frames later, in frame 61. These 59 frames stop
    // at frame 60, one short.
    run_frames(engine, 59);
    EXPECT_EQ(Journal::count("count.end"), 0);
    // Leaves only the waking frame in the journal, so the whole list shows where the sequence
    // falls between the two hooks.
    Journal::clear();
    engine.tick(1.f / 60);
    EXPECT_THAT(Journal::entries(), ElementsAre("Lights.on_update", "count.end", "Lights.on_late_update"));
}

TEST_F(Sequences, StoppingByNameAndAll) {
    TestProbe* p = probed(engine, "Runner");
    engine.tick(1.f / 60);
    p->start_sequence("blink", forever("blink", 0.1f));
    p->start_sequence("pulse", forever("pulse", 0.1f));
    // 0.1 s is 6 frames, so both mark at frames 1 and 7, and pulse goes on at 13 and 19.
    run_frames(engine, 6);  // both run once more
    p->stop_sequence("blink");
    EXPECT_FALSE(p->sequence_running("blink"));
    EXPECT_TRUE(p->sequence_running("pulse"));
    run_frames(engine, 12);
    EXPECT_THAT(Journal::with_prefix("blink"), ElementsAre("blink0@1", "blink1@7"));
    EXPECT_THAT(Journal::with_prefix("pulse"), ElementsAre("pulse0@1", "pulse1@7", "pulse2@13", "pulse3@19"));

    p->stop_all_sequences();
    EXPECT_FALSE(p->sequence_running("pulse"));
    // Long enough for five more pulses, at frames 25 to 49, if stopping had not worked.
    run_frames(engine, 30);
    EXPECT_EQ(Journal::with_prefix("pulse").size(), 4u);
}

// Stops itself from inside, either after a wait or before its first one.
class TestSelfStopper : public TestProbe {
public:
    // Here i counts the waits already behind it. The stop does not leave the loop: the body runs
    // on to the co_await and is never resumed from there, so the coroutine must stay alive until
    // it gets that far.
    Sequence stop_after(int waits) {
        for (int i = 0;; ++i) {
            mark("self" + std::to_string(i));
            if (i == waits) stop_sequence("self");
            co_await next_frame();
        }
    }
    // As above, but it also ends the component's other sequences while this one is in the middle
    // of running.
    Sequence stop_everything_after(int waits) {
        for (int i = 0;; ++i) {
            mark("all" + std::to_string(i));
            if (i == waits) stop_all_sequences();
            co_await next_frame();
        }
    }
    static void describe(Description<TestSelfStopper>& d) { d.inherit<TestProbe>(); }
};
VELKARO_TEST_COMPONENT(TestSelfStopper);

TEST_F(Sequences, ASequenceStopsItselfAfterAWait) {
    auto* s = engine.create_object("Runner")->add_component<TestSelfStopper>();
    engine.tick(1.f / 60);
    s->start_sequence("self", s->stop_after(2));
    // A wait of 0 seconds resumes every frame: one mark at the start and six more make 7.
    s->start_sequence("other", forever("other", 0.f));
    run_frames(engine, 6);
    EXPECT_THAT(Journal::with_prefix("self"), ElementsAre("self0@1", "self1@2", "self2@3"));
    EXPECT_FALSE(s->sequence_running("self"));
    EXPECT_EQ(Journal::with_prefix("other").size(), 7u);  // the other goes on
}

TEST_F(Sequences, ASequenceStopsAllFromInside) {
    auto* s = engine.create_object("Runner")->add_component<TestSelfStopper>();
    engine.tick(1.f / 60);
    // Started before "all", and so resumed before it in frame 2. That is why other1 is still
    // marked in the very frame that stops everything.
    s->start_sequence("other", forever("other", 0.f));
    s->start_sequence("all", s->stop_everything_after(1));
    run_frames(engine, 6);
    EXPECT_THAT(Journal::with_prefix("all"), ElementsAre("all0@1", "all1@2"));
    EXPECT_THAT(Journal::with_prefix("other"), ElementsAre("other0@1", "other1@2"));
}

TEST_F(Sequences, ASequenceStopsItselfBeforeItsFirstWait) {
    // With 0 waits the stop comes while start_sequence is still running the body's first stretch.
    // Run apart, so that a crash there does not take the other tests along.
    in_child_process([&] {
        auto* s = engine.create_object("Runner")->add_component<TestSelfStopper>();
        engine.tick(1.f / 60);
        s->start_sequence("self", s->stop_after(0));
        // The sequence was stopped before start_sequence returned, and must not be listed as
        // running afterwards.
        EXPECT_FALSE(s->sequence_running("self"));
        run_frames(engine, 5);
        EXPECT_THAT(Journal::with_prefix("self"), ElementsAre("self0@1"));
    });
}

TEST_F(Sequences, DeactivatingTheObjectStopsThem) {
    TestProbe* p = probed(engine, "Runner");
    engine.tick(1.f / 60);
    p->start_sequence("blink", forever("blink", 0.f));
    run_frames(engine, 2);
    p->object().set_active(false);
    // Checked without a frame in between: switching the object off ends the sequence at once.
    EXPECT_FALSE(p->sequence_running("blink"));
    run_frames(engine, 3);
    p->object().set_active(true);
    run_frames(engine, 3);
    // Being switched on again does not bring the sequence back. It was ended, not paused, so there
    // is no blink3.
    EXPECT_THAT(Journal::with_prefix("blink"), ElementsAre("blink0@1", "blink1@2", "blink2@3"));

    // A parent switched off stops its children's sequences too.
    GameObject* parent = engine.create_object("Parent");
    TestProbe* child = probed(engine, "Child", parent);
    child->start_sequence("wave", forever("wave", 0.f));
    // Off and on again with no frame between. A check made only once a frame would miss this and
    // let the wave go on past its first mark.
    parent->set_active(false);
    parent->set_active(true);
    run_frames(engine, 3);
    EXPECT_EQ(Journal::with_prefix("wave").size(), 1u);
}

TEST_F(Sequences, AnInactiveObjectRunsNone) {
    Draft d("Parked");
    TestProbe* p = d.probe();
    d.object().set_active(false);
    d.attach(engine);
    // Even blink0 is missing from the journal: calling the coroutine runs none of its body, which
    // begins only when start_sequence accepts it.
    p->start_sequence("blink", forever("blink", 0.f));
    run_frames(engine, 3);
    EXPECT_THAT(Journal::with_prefix("blink"), IsEmpty());
    EXPECT_FALSE(p->sequence_running("blink"));
}

TEST_F(Sequences, DestroyingTheOwnerEndsThem) {
    TestProbe* p = probed(engine, "Runner");
    engine.tick(1.f / 60);
    p->start_sequence("blink", forever("blink", 0.f));
    // Destruction waits for the end of the next frame, so the sequence resumes once more, at frame
    // 2, before it goes with its owner.
    engine.destroy(&p->object());
    run_frames(engine, 4);  // it still has the frame of its destruction
    EXPECT_THAT(Journal::with_prefix("blink"), ElementsAre("blink0@1", "blink1@2"));
}

// Starts an inner sequence on itself and one on another component.
class TestNester : public TestProbe {
public:
    // Must be set before outer() gets past its first wait, since it is used there without a check.
    TestProbe* other = nullptr;
    Sequence outer() {
        mark("outer0");
        co_await wait_seconds(0.5f);
        mark("outer1");
        // Adds to this component's sequences while one of them is being resumed. The new one runs
        // at once, in frame 31, but its first wait must not end in that same frame: inner1 comes
        // at 32, and 0.25 s later, 15 frames on, inner2 at 47.
        start_sequence("inner", steps("inner", {{SequenceWait::NextFrame}, {SequenceWait::GameSeconds, 0.25f}}));
        other->start_sequence("far", steps("far", {{SequenceWait::NextFrame}}));
        co_await next_frame();
        mark("outer2");
    }
    static void describe(Description<TestNester>& d) { d.inherit<TestProbe>(); }
};
VELKARO_TEST_COMPONENT(TestNester);

TEST_F(Sequences, SequencesStartedInsideSequences) {
    auto* n = engine.create_object("Nester")->add_component<TestNester>();
    n->other = probed(engine, "Other");
    engine.tick(1.f / 60);
    n->start_sequence("outer", n->outer());
    // Reaches frame 61, well past the last expected mark at 47.
    run_frames(engine, 60);
    EXPECT_THAT(Journal::with_prefix("outer"), ElementsAre("outer0@1", "outer1@31", "outer2@32"));
    EXPECT_THAT(Journal::with_prefix("inner"), ElementsAre("inner0@31", "inner1@32", "inner2@47"));
    EXPECT_THAT(Journal::with_prefix("far"), ElementsAre("far0@31", "far1@32"));
    EXPECT_FALSE(n->sequence_running("inner"));
    EXPECT_FALSE(n->sequence_running("outer"));
}

}  // namespace
}  // namespace velkaro::test
