#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine_test_support.hpp"

namespace velkaro::test {
namespace {

struct StepCounter final : EngineSystem {
    int steps = 0;
    void fixed_step(float) override { ++steps; }
};

using Clock = EngineTest;

TEST_F(Clock, TimeScalesOutsideTheRangeAreRefusedAndTheScaleKept) {
    for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), -1.f,
                      GameTime::max_time_scale * 1.01f, 1e30f}) {
        EXPECT_FALSE(engine.set_time_scale(bad)) << bad;
        EXPECT_EQ(engine.time().time_scale, 1.f) << bad;
    }
    EXPECT_TRUE(engine.set_time_scale(0.f));
    EXPECT_TRUE(engine.set_time_scale(GameTime::max_time_scale));
    run_frames(engine, 3);
    EXPECT_TRUE(std::isfinite(engine.time().time));
}

// A long frame at the fastest scale asks for 167 physics steps; it runs the
// capped number and the next frame does not inherit the rest.
TEST_F(Clock, OneFrameRunsAtMostTheCappedNumberOfPhysicsSteps) {
    StepCounter counter;
    engine.add_system(&counter);
    ASSERT_TRUE(engine.set_time_scale(GameTime::max_time_scale));
    engine.tick(1.f);
    EXPECT_EQ(counter.steps, GameTime::max_fixed_steps);
    counter.steps = 0;
    engine.tick(1.f / 60.f);
    EXPECT_LE(counter.steps, 9);
    engine.remove_system(&counter);
}

}  // namespace
}  // namespace velkaro::test
