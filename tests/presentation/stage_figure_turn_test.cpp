// The driver on the drivers' stage: standing, it turns round to face the
// stage's camera; carried across the stage, it faces the way it goes.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "platform/engine.hpp"
#include "presentation/stage_figure_turn.hpp"

namespace velkaro {
namespace {

class StageFigure : public ::testing::Test {
protected:
    StageFigure() : engine(std::filesystem::temp_directory_path()) {
        runner = engine.create_object("Driver");
        figure = engine.create_object("Figure", runner);
        figure->add_component<stage_figure_turn>();
        engine.tick(0.02f);
    }
    void run(float seconds, Vec3 step = Vec3(0.f)) {
        for (int i = 0; i < int(seconds / 0.02f + 0.5f); ++i) {
            runner->set_position(runner->position() + step);
            engine.tick(0.02f);
        }
    }
    // Which way the figure looks on the ground, in degrees (0 along +z).
    float facing() const {
        const Vec3 ahead = figure->forward();
        return std::atan2(ahead.x, ahead.z) * 57.2957795f;
    }

    Engine engine;
    GameObject* runner;
    GameObject* figure;
};

TEST_F(StageFigure, StandingItTurnsRoundToTheCameraWithinAFraction) {
    run(0.1f);
    EXPECT_GT(std::abs(facing()), 20.f) << "it begins to turn";
    EXPECT_LT(std::abs(facing()), 170.f) << "but eases round, not at once";
    run(0.4f);
    EXPECT_NEAR(std::abs(facing()), 180.f, 0.5f);
}

TEST_F(StageFigure, CarriedAcrossTheStageItFacesTheWayItGoesAndTurnsBackOnArrival) {
    run(1.f);
    runner->set_rotation(quat_from_euler_degrees({0.f, -90.f, 0.f}));  // the stage sends it off to -x
    run(0.3f, {-0.1f, 0.f, 0.f});
    EXPECT_NEAR(facing(), -90.f, 0.5f) << "running, it looks where it runs";
    runner->set_rotation(quat_from_euler_degrees({0.f, 0.f, 0.f}));  // arrived: the stage turns it to 0
    run(1.f);
    EXPECT_NEAR(std::abs(facing()), 180.f, 0.5f) << "and it greets the camera again";
}

}  // namespace
}  // namespace velkaro
