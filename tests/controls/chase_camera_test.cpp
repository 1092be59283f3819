// The chase camera follows its car from behind and above, easing after it,
// and snaps behind the car when the game resets it after moving the car.
#include <gtest/gtest.h>

#include "driving_fixture.hpp"
#include "platform/cars/chase_camera.hpp"

namespace velkaro {
namespace {

// Drives a camera rig with the engine's frames and compares its place and direction with those of
// a car. Setup builds the car first, then the tagged rig, and runs half a second so that each test
// starts from a settled camera. The tests then either move the car outright or let it drive. The
// wanted place is worked out from the camera's own distance and height, so changing those settings
// does not break the checks.
class ChaseCameraTest : public test::DrivingTest {
protected:
    GameObject* player = nullptr;
    GameObject* rig = nullptr;
    ChaseCamera* camera = nullptr;

    void SetUp() override {
        DrivingTest::SetUp();
        player = car("Player Car");
        rig = engine.create_object("Vehicle Camera");
        rig->set_tag("vehicle_camera");
        camera = rig->add_component<ChaseCamera>();
        camera->target = player;
        run(0.5f);
    }
    // Drops the height and scales to length 1. The input must not point straight up or down, since
    // nothing would be left to normalise.
    static Vec3 flat(Vec3 v) { return glm::normalize(Vec3(v.x, 0, v.z)); }
    // Behind the car at the camera's distance and height, looking along the car.
    void expect_behind(const GameObject& c, float tolerance) {
        const Vec3 wanted = c.position() - flat(c.forward()) * camera->distance + Vec3(0, camera->height, 0);
        EXPECT_LT(glm::distance(rig->position(), wanted), tolerance);
        // A dot product of 0.98 allows about 11 degrees between the two headings.
        EXPECT_GT(glm::dot(flat(rig->forward()), flat(c.forward())), 0.98f);
        EXPECT_LT(rig->forward().y, 0.f) << "looks down on the car";
    }
};

TEST_F(ChaseCameraTest, ResetSnapsBehindTheCarAtItsNewPlace) {
    expect_behind(*player, 0.05f);
    player->set_position({300, 1, -200});
    player->set_rotation(quat_from_euler_degrees({0, 90, 0}));
    // No frame runs between this message and the checks, so the snap has to happen while the
    // message is handled.
    engine.send_message(*engine.find_with_tag("vehicle_camera"), "reset_camera");
    expect_behind(*player, 0.01f);
    // A heading of 90 degrees turns the car from +z to +x, so behind it means a smaller x.
    EXPECT_NEAR(rig->position().x, 300 - camera->distance, 0.01f);
}

TEST_F(ChaseCameraTest, WithoutAResetItEasesAfterTheCar) {
    const Vec3 start = rig->position();
    player->set_position({0, 1, 100});
    engine.tick(0.02f);
    const float moved = glm::distance(rig->position(), start);
    EXPECT_GT(moved, 0.5f);
    EXPECT_LT(moved, 20.f) << "one frame covers only part of the way";
    run(3);
    expect_behind(*player, 0.2f);
}

TEST_F(ChaseCameraTest, StaysBehindADrivingCar) {
    input().keys_held = {"up"};
    auto* controller = player->get_component<VehicleController>();
    for (int i = 0; i < 400; ++i) {
        controller->throttle_input = 1;
        // About 3 s straight to gather speed, then about 5 s of turning, at 0.02 s a frame.
        controller->steer_input = i > 150 ? 0.4f : 0.f;
        engine.tick(0.02f);
    }
    EXPECT_GT(controller->speed_kmh(), 30.f);
    const Vec3 to_car = player->position() - rig->position();
    // 0.8 allows about 37 degrees, looser than at rest because the camera lags in the turn.
    EXPECT_GT(glm::dot(flat(to_car), flat(player->forward())), 0.8f) << "the car is ahead of the camera";
    EXPECT_GT(rig->position().y, player->position().y + 1.f);
    EXPECT_LT(glm::length(to_car), camera->distance * 2.f);
}

}  // namespace
}  // namespace velkaro
