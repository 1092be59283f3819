// Delayed calls: an operation run by name after some game seconds.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine_test_support.hpp"
#include "test_components.hpp"

namespace velkaro::test {

// Journals "<op>@<frame>" for each of its operations.
class TestTimer : public Component {
public:
    // How many more times rearm() schedules itself. With 2 it runs three times: the checks see 2,
    // 1 and 0, and the last one arms nothing.
    int rearm_times = 0;
    void fire() { mark("fire"); }
    void flash() { mark("flash"); }
    // Arms itself again from inside the call.
    void rearm() {
        mark("rearm");
        // The test reads the old value and then lowers it, so the count ends at -1 after the last
        // run.
        if (rearm_times-- > 0) invoke("rearm", 0.5f);
    }
    void stop_firing() {
        mark("stop_firing");
        cancel_invoke("fire");
    }
    static void describe(Description<TestTimer>& d) {
        d.operation("fire", &TestTimer::fire)
            .operation("flash", &TestTimer::flash)
            .operation("rearm", &TestTimer::rearm)
            .operation("stop_firing", &TestTimer::stop_firing);
    }

private:
    // The frame number in each entry lets a test check when a call ran as well as that it ran.
    static void mark(const std::string& what) { Journal::add(what + "@" + std::to_string(engine().time().frame)); }
};

VELKARO_TEST_COMPONENT(TestTimer);

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class DelayedCalls : public EngineTest {
protected:
    // Frame 1 is already over when a test body starts, so a delay of d seconds armed there falls
    // due on frame 1 + 60 * d: 0.5 s on frame 31, 1 s on frame 61.
    DelayedCalls() {
        timer = engine.create_object("Timer")->add_component<TestTimer>();
        engine.tick(1.f / 60);  // frame 1
    }
    TestTimer* timer = nullptr;
};

TEST_F(DelayedCalls, RunAfterTheDelayInGameSeconds) {
    timer->invoke("fire", 1.f);
    timer->invoke("flash", 0.5f);
    EXPECT_TRUE(timer->is_invoking("fire"));
    // These frames end at frame 60, one short of the second that "fire" waits for, so only "flash"
    // has run.
    run_frames(engine, 59);
    EXPECT_THAT(Journal::entries(), ElementsAre("flash@31"));
    engine.tick(1.f / 60);
    EXPECT_THAT(Journal::entries(), ElementsAre("flash@31", "fire@61"));
    EXPECT_FALSE(timer->is_invoking("fire"));
    // Two more seconds show that a plain invoke runs once and does not repeat.
    run_frames(engine, 120);
    EXPECT_EQ(Journal::entries().size(), 2u);
}

TEST_F(DelayedCalls, RepeatingUntilCancelled) {
    // The first call comes after 0.5 s (30 frames) and the later ones 0.25 s (15 frames) apart:
    // 31, 46, 61, 76.
    timer->invoke_repeating("fire", 0.5f, 0.25f);
    run_frames(engine, 75);  // to frame 76
    EXPECT_THAT(Journal::entries(), ElementsAre("fire@31", "fire@46", "fire@61", "fire@76"));
    EXPECT_TRUE(timer->is_invoking("fire"));
    timer->cancel_invoke("fire");
    EXPECT_FALSE(timer->is_invoking("fire"));
    run_frames(engine, 60);
    EXPECT_EQ(Journal::entries().size(), 4u);
}

TEST_F(DelayedCalls, CancellingOneLeavesTheOthers) {
    timer->invoke("fire", 0.5f);
    timer->invoke("flash", 0.5f);
    timer->cancel_invoke("fire");
    run_frames(engine, 40);
    EXPECT_THAT(Journal::entries(), ElementsAre("flash@31"));
}

TEST_F(DelayedCalls, ACallCancelsARepeatingOneOrArmsItselfAgain) {
    // A delay of zero still waits for the next frame, frame 2. The repeats keep to the time of
    // arming, not to that first run: 0.25 s gives frame 16 and 0.5 s frame 31.
    timer->invoke_repeating("fire", 0.f, 0.25f);
    // 0.6 s is 36 frames, so this runs on frame 37 and stops "fire" before its next turn on frame
    // 46.
    timer->invoke("stop_firing", 0.6f);
    timer->rearm_times = 2;
    timer->invoke("rearm", 0.5f);
    run_frames(engine, 120);
    EXPECT_THAT(Journal::with_prefix("fire"), ElementsAre("fire@2", "fire@16", "fire@31"));
    EXPECT_THAT(Journal::with_prefix("stop_firing"), ElementsAre("stop_firing@37"));
    EXPECT_THAT(Journal::with_prefix("rearm"), ElementsAre("rearm@31", "rearm@61", "rearm@91"));
}

TEST_F(DelayedCalls, PausedGameTimeHoldsThem) {
    timer->invoke("fire", 0.5f);
    timer->invoke_repeating("flash", 0.25f, 0.25f);
    engine.set_time_scale(0.f);
    // Frames go on being counted at time scale 0, up to 201, but no game time passes and both
    // delays stand still.
    run_frames(engine, 200);
    EXPECT_THAT(Journal::entries(), IsEmpty());
    engine.set_time_scale(1.f);
    run_frames(engine, 30);  // frames 202 to 231
    // On frame 231 both fall due together, and the one armed first runs first.
    EXPECT_THAT(Journal::entries(), ElementsAre("flash@216", "fire@231", "flash@231"));
}

TEST_F(DelayedCalls, ADestroyedTargetIsDropped) {
    LogCapture log;
    timer->invoke("fire", 0.5f);
    // Its first turn would be on frame 7, but the object is gone at the end of frame 2, so neither
    // call finds a target and nothing is logged.
    timer->invoke_repeating("flash", 0.1f, 0.1f);
    engine.destroy(&timer->object());
    run_frames(engine, 60);
    EXPECT_THAT(Journal::entries(), IsEmpty());
    EXPECT_THAT(log.take(), IsEmpty());

    // So is one whose component alone is destroyed.
    TestTimer* other = engine.create_object("Other")->add_component<TestTimer>();
    other->invoke("fire", 0.2f);
    engine.destroy(other);
    run_frames(engine, 30);
    EXPECT_THAT(Journal::entries(), IsEmpty());
}

TEST_F(DelayedCalls, AnUnknownOperationIsOneLogLine) {
    LogCapture log;
    timer->invoke("launch", 0.1f);
    // The call was due after 6 frames. The rest show that the unknown name is reported once and
    // not on each later frame.
    run_frames(engine, 30);
    const auto lines = log.take();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_THAT(lines[0], ::testing::HasSubstr("launch"));
    EXPECT_FALSE(timer->is_invoking("launch"));
}

}  // namespace
}  // namespace velkaro::test
