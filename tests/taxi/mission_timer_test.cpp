// The mission countdown: counted from the scene's start, updated once a
// passenger is on board, one tick a whole second (catching up one a frame),
// extra time, and a remainder that runs below zero.
#include <gtest/gtest.h>

#include "code_world.hpp"
#include "heard.hpp"
#include "hud/in_game_gui.hpp"
#include "taxi/taxi_manager.hpp"
#include "taxi/time_controller.hpp"

namespace velkaro::test {
namespace {

// A timer beside a tagged interface whose spy counts the messages it gets. The pick-up flag is
// static, so a test sets it directly without a taxi in the world.
class MissionTimer : public CodeWorld {
protected:
    MissionTimer() {
        GameObject* ui = engine.create_object("Interface");
        ui->set_tag("ingamegui");
        ui->add_component<InGameGUI>();
        interface_heard = ui->add_component<MessageSpy>();
        timer = engine.create_object("Timer")->add_component<time_controller>();
        // One frame lets the timer find the interface and fix its times before the test body reads
        // them.
        frames(1);
    }
    int ticks() const { return interface_heard->count("update_time_gui"); }

    MessageSpy* interface_heard = nullptr;
    time_controller* timer = nullptr;
};

TEST_F(MissionTimer, TheAllowanceIsFixedAtTheStart) {
    EXPECT_EQ(timer->gui_script.get(), engine.find("Interface")->get_component<InGameGUI>());
    // The first mark lies one second below the allowance of 90.
    EXPECT_FLOAT_EQ(timer->time_change_at, 89.f);
    EXPECT_FLOAT_EQ(timer->end_time - timer->init_time, 90.f);
}

TEST_F(MissionTimer, NothingCountsBeforeThePickUp) {
    run_seconds(5.f);
    EXPECT_FLOAT_EQ(timer->total_time, 90.f);
    EXPECT_EQ(ticks(), 0);
}

// The countdown runs from the start, so 20 s are already gone at the pick-up. Marks 89 down to 70
// are due, which makes 20 ticks: one in the first frame and 19 in the next 19, leaving 69 as the
// next mark.
TEST_F(MissionTimer, APickUpAfterTwentySecondsCatchesUpOneTickAFrame) {
    run_seconds(20.f);
    Taxi_Manager::psngr_picked = true;
    frames(1);
    EXPECT_NEAR(timer->total_time, 70.f, 0.05f);
    EXPECT_EQ(ticks(), 1);
    EXPECT_FLOAT_EQ(timer->time_change_at, 88.f);

    frames(19);
    EXPECT_EQ(ticks(), 20);
    EXPECT_FLOAT_EQ(timer->time_change_at, 69.f);
    frames(1);
    EXPECT_EQ(ticks(), 20);  // caught up: the next tick waits for 69 s remaining

    run_seconds(1.f);
    EXPECT_EQ(ticks(), 21);
    run_seconds(1.f);
    EXPECT_EQ(ticks(), 22);
    EXPECT_FLOAT_EQ(timer->time_change_at, 67.f);
}

TEST_F(MissionTimer, AddedTimeTicksAtOnceAndMovesTheNextMark) {
    Taxi_Manager::psngr_picked = true;
    run_seconds(50.f);
    ASSERT_NEAR(timer->total_time, 40.f, 0.05f);
    const int before = ticks();
    timer->add_time(15.f);
    EXPECT_NEAR(timer->total_time, 55.f, 0.05f);
    EXPECT_EQ(ticks(), before + 1);
    // The next mark is set one second below the new remainder, 55 - 1 = 54, and not 15 above the
    // old mark.
    EXPECT_NEAR(timer->time_change_at, 54.f, 0.05f);

    // After 0.9 s about 54.1 s remain, just above the mark; 0.2 s more leaves about 53.9 and
    // passes it.
    run_seconds(0.9f);
    EXPECT_EQ(ticks(), before + 1);
    run_seconds(0.2f);
    EXPECT_EQ(ticks(), before + 2);
}

TEST_F(MissionTimer, TheRemainderRunsBelowZeroAndTheMissionGoesOn) {
    Taxi_Manager::psngr_picked = true;
    run_seconds(100.5f);
    EXPECT_NEAR(timer->total_time, -10.5f, 0.05f);
    EXPECT_EQ(ticks(), 100);  // marks 89 down to -10
    // Both outcomes are counted, so the timer may report neither a win nor a loss when it passes
    // zero.
    EXPECT_EQ(interface_heard->count("game_is_ended true") + interface_heard->count("game_is_ended false"), 0);
}

TEST_F(MissionTimer, APauseHoldsTheCountdown) {
    Taxi_Manager::psngr_picked = true;
    run_seconds(10.f);
    const float remaining = timer->total_time;
    const int before = ticks();
    engine.set_time_scale(0.f);
    // The engine still ticks 300 frames here; only the scaled time stands still.
    run_seconds(5.f);
    EXPECT_FLOAT_EQ(timer->total_time, remaining);
    EXPECT_EQ(ticks(), before);
}

TEST_F(MissionTimer, WithoutAnInterfaceItStillCounts) {
    GameObject* lone = engine.create_object("Lone_Timer");
    // Switched off before the new timer's first frame, so its search for the interface comes back
    // empty.
    engine.find("Interface")->set_active(false);
    auto* alone = lone->add_component<time_controller>();
    frames(1);
    EXPECT_FALSE(alone->gui_script);
    Taxi_Manager::psngr_picked = true;
    alone->add_time(5.f);
    run_seconds(2.f);
    // 90 + 5 added - 2 run = 93, reached with no interface to tell.
    EXPECT_NEAR(alone->total_time, 93.f, 0.05f);
}

}  // namespace
}  // namespace velkaro::test
