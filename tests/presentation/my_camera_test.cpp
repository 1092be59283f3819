// The showroom's orbit camera: a target made when there is none, the pitch
// held inside its limits under a drag, the slow turning that starts after
// the idle wait, and a tap on a car that glides the camera to it.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/camera.hpp"
#include "platform/collision/colliders.hpp"
#include "platform/collision/physics_system.hpp"
#include "platform/engine.hpp"
#include "platform/game_object.hpp"
#include "platform/input.hpp"
#include "platform/screen.hpp"
#include "presentation/my_camera.hpp"

namespace velkaro {
namespace {

// The yaw sums below rest on this step of 0.02 s, so changing it shifts every count of frames that
// stands for a time.
constexpr float frame = 1.f / 50.f;  // one physics step a frame

// The engine is declared before the physics system because the latter is built from it; in that
// order it also outlives it. Each test makes its own camera and targets, then steps the engine by
// hand.
class OrbitCamera : public ::testing::Test {
protected:
    OrbitCamera() : engine(std::filesystem::temp_directory_path()), physics(engine) {}

    // The object sleeps while its pose, components and Arrange are set, so the orbit wakes with
    // all of them in place. A test can still set targetObject afterwards, as long as it does so
    // before the first frame.
    MyCamera& make_camera(Vec3 at, Vec3 euler, bool arrange = false) {
        eye = engine.create_object("Showroom Camera");
        eye->set_active(false);
        eye->set_position(at);
        eye->set_euler_angles(euler);
        eye->add_component<Camera>();
        MyCamera* orbit = eye->add_component<MyCamera>();
        orbit->Rotation.Arrange = arrange;
        eye->set_active(true);
        return *orbit;
    }
    // The drag is added to the pointer anew each frame, so the orbit sees a steady movement rather
    // than one jump. The held flag is rewritten too, which means a plain run(n) also lets go of
    // the pointer.
    void run(int frames, Vec2 drag_per_frame = Vec2(0), bool held = false) {
        InputState& input = engine.input();
        for (int i = 0; i < frames; ++i) {
            input.pointer_held = held;
            input.pointer += drag_per_frame;
            engine.tick(frame);
        }
    }
    // The tag and the collider both matter: the orbit picks a target by the Player tag, and the
    // tap's ray needs a box to meet. The tests also use it for a thing that is not a car by
    // changing the tag afterwards.
    GameObject* car_at(Vec3 at) {
        GameObject* car = engine.create_object("Car");
        car->set_active(false);
        car->set_tag("Player");
        car->set_layer(8);
        car->set_position(at);
        car->add_component<BoxCollider>()->size = {2, 1.4f, 4.4f};
        car->set_active(true);
        return car;
    }

    Engine engine;
    PhysicsSystem physics;
    GameObject* eye = nullptr;
};

TEST_F(OrbitCamera, WithNoTargetItOrbitsACamTargetEightUnitsAhead) {
    MyCamera& orbit = make_camera({0, 2, -10}, {0, 0, 0});
    run(1);
    GameObject* made = engine.find("Cam Target");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(orbit.Rotation.targetObject.get(), made);
    // Looking along +z from (0, 2, -10), eight units ahead is z = -10 + 8 = -2, at the camera's
    // own height.
    EXPECT_NEAR(glm::distance(made->position(), Vec3(0, 2, -2)), 0.f, 1e-3f);
    EXPECT_FLOAT_EQ(orbit.Rotation.currentDistance, 8.f);
    EXPECT_FLOAT_EQ(orbit.Rotation.desiredDistance, 8.f);
    run(20);
    // The orbit's centre is the target less targetOffset, so the distance is measured from there
    // and not from the made object itself.
    EXPECT_NEAR(glm::distance(eye->position(), made->position() - orbit.Rotation.targetOffset), 8.f, 0.05f)
        << "the camera keeps its distance round the target";
}

TEST_F(OrbitCamera, ThePlayerIsTheTargetWhenNoneIsSet) {
    GameObject* car = car_at({5, 0, 5});
    MyCamera& orbit = make_camera({0, 2, -10}, {0, 0, 0});
    run(1);
    EXPECT_EQ(orbit.Rotation.targetObject.get(), car);
    EXPECT_EQ(engine.find("Cam Target"), nullptr);
}

TEST_F(OrbitCamera, DraggingHoldsThePitchBetweenItsLimits) {
    MyCamera& orbit = make_camera({0, 2, -10}, {10, 0, 0});
    run(1);
    // The drag is far longer than the range needs, so the pitch is pressed against its limit and
    // the exact value can be compared.
    run(60, {0, -40}, true);  // the pointer goes down: the camera looks further down
    EXPECT_FLOAT_EQ(orbit.Rotation.RoationMinMax.y, 25.f);
    run(120, {0, 40}, true);  // and up
    EXPECT_FLOAT_EQ(orbit.Rotation.RoationMinMax.y, -3.f);
    const float yaw = orbit.Rotation.RoationMinMax.x;
    run(5, {30, 0}, true);
    // Five frames at 3 × 200 × 0.02 = 12 degrees each add 60 degrees of yaw.
    EXPECT_NEAR(orbit.Rotation.RoationMinMax.x, yaw + 5 * 3.f * 200.f * 0.02f, 1e-3f) << "sideways turns the yaw";
    // A drag holds the idle timer at zero, so the wait starts over once the pointer is let go.
    EXPECT_FLOAT_EQ(orbit.Rotation.idleTimer, 0.f);
}

TEST_F(OrbitCamera, LeftAloneItStartsTurningAfterTheIdleWaitAndSpeedsUp) {
    MyCamera& orbit = make_camera({0, 2, -10}, {10, 0, 0});
    run(1);
    const float start = orbit.Rotation.RoationMinMax.x;
    // With the first frame this makes 46 × 0.02 = 0.92 s, in which the yaw may not move at all.
    run(45);
    EXPECT_FLOAT_EQ(orbit.Rotation.RoationMinMax.x, start) << "still within the wait";
    EXPECT_EQ(orbit.Rotation.idleSmooth, 0.f);
    run(60);
    const float early = orbit.Rotation.RoationMinMax.x;
    EXPECT_GT(early, start);
    run(60);
    const float later = orbit.Rotation.RoationMinMax.x;
    run(60);
    // Both spans are 60 frames long, so a larger change of yaw in the second means a higher speed.
    EXPECT_GT(orbit.Rotation.RoationMinMax.x - later, later - early) << "the turning gathers pace";
    // Forty seconds are ample for the ramp to reach 1, after which one frame turns 200 × 0.001 =
    // 0.2 degrees.
    run(2000);
    EXPECT_FLOAT_EQ(orbit.Rotation.idleSmooth, 1.f);
    const float full = orbit.Rotation.RoationMinMax.x;
    run(1);
    EXPECT_NEAR(orbit.Rotation.RoationMinMax.x - full, 200.f * 0.001f, 1e-3f) << "at full pace";
}

TEST_F(OrbitCamera, TappingACarGlidesToItAndThenOrbitsItNormally) {
    // The orbit starts round a point behind the car, which stands in the middle of the view.
    GameObject* first = engine.create_object("Turntable");
    // The car at z = 0 stands between the camera at z = -10 and this point, so a ray through the
    // view meets the car.
    first->set_position({0, 0.7f, 3});
    MyCamera& orbit = make_camera({0, 3, -10}, {0, 0, 0});
    orbit.Rotation.targetObject = first;
    GameObject* car = car_at({0, 0.7f, 0});
    run(2);
    // Tap the middle of the screen, where the car stands.
    InputState& input = engine.input();
    input.pointer =
        Vec2(static_cast<float>(engine.screen().width) * 0.5f, static_cast<float>(engine.screen().height) * 0.45f);
    // The press goes in before the tick, so that very frame casts the ray and changes the target.
    input.buttons_down.insert("Fire1");
    engine.tick(frame);
    EXPECT_EQ(orbit.Rotation.targetObject.get(), car);
    EXPECT_TRUE(orbit.Rotation.Arrange);
    EXPECT_EQ(orbit.RaysCaster.hitted.get(), car);
    int frames = 0;
    // The cap of 500 frames, or 10 s, ends the loop if the glide never arrives; the check after it
    // then fails instead of the test hanging.
    for (; orbit.Rotation.Arrange && frames < 500; ++frames) run(1);
    EXPECT_FALSE(orbit.Rotation.Arrange) << "arrives";
    EXPECT_GT(frames, 5) << "by gliding, not jumping";
    const Vec3 gap = glm::abs(eye->position() - orbit.Rotation.position);
    // Arrival is judged on each axis by itself, so the largest of the three gaps is compared and
    // not the straight distance, which may be longer.
    EXPECT_LT(std::max({gap.x, gap.y, gap.z}), orbit.Rotation.Optimizer);
    run(1);
    EXPECT_NEAR(glm::distance(eye->position(), orbit.Rotation.position), 0.f, 1e-4f) << "then follows the orbit";
}

TEST_F(OrbitCamera, ATapOnSomethingElseLeavesTheTargetAlone) {
    GameObject* first = engine.create_object("Turntable");
    first->set_position({0, 0.7f, 3});
    MyCamera& orbit = make_camera({0, 3, -10}, {0, 0, 0});
    orbit.Rotation.targetObject = first;
    GameObject* wall = car_at({0, 0.7f, 0});
    // Only the tag differs from the car in the test above; place, layer and collider are the same,
    // so the tag alone decides.
    wall->set_tag("Untagged");
    run(2);
    InputState& input = engine.input();
    input.pointer =
        Vec2(static_cast<float>(engine.screen().width) * 0.5f, static_cast<float>(engine.screen().height) * 0.45f);
    input.buttons_down.insert("Fire1");
    engine.tick(frame);
    // Without this check a ray that missed would also leave the target alone, and the test would
    // pass for the wrong reason.
    EXPECT_EQ(orbit.RaysCaster.hitted.get(), wall) << "the ray met it";
    EXPECT_EQ(orbit.Rotation.targetObject.get(), first);
    EXPECT_FALSE(orbit.Rotation.Arrange);
}

}  // namespace
}  // namespace velkaro
