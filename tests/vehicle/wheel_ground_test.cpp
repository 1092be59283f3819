// The wheels find their ground among the few road triangles gathered around
// the car and keep them for some steps: they must still meet a fine mesh
// placed anywhere, and must notice ground that comes or goes under them.
#include <gtest/gtest.h>

#include "vehicle_track.hpp"

namespace velkaro {
namespace {

using test::settle;
using test::TestCar;

// A square of fine cells, as a road mesh is, at `height` and turned about
// the vertical by `heading` degrees.
BodyId add_fine_ground(PhysicsWorld& world, float height, float heading = 0) {
    BodyDesc desc;
    desc.shapes.push_back(flat_grid_mesh(80, 0.5f));
    desc.position = Vec3(3, height, -2);
    desc.rotation = glm::angleAxis(glm::radians(heading), Vec3(0, 1, 0));
    desc.friction = 0.9f;
    return world.add_body(desc);
}

// How high the car's centre stands over the plain test ground, its springs settled.
float standing_height(const CarTuning& tuning) {
    PhysicsWorld world;
    test::add_ground(world);
    TestCar car(world, tuning, {0, 0, 0});
    settle(world, car.model, 100);
    return car.model.position().y;
}

void expect_standing_at(const CarModel& car, const CarTuning& tuning, float ground_height) {
    EXPECT_NEAR(car.position().y, ground_height + standing_height(tuning), 0.01f);
    for (int w = 0; w < CarModel::wheel_count; ++w) EXPECT_TRUE(car.wheel_on_ground(w)) << "wheel " << w;
}

TEST(WheelGround, StandsOnAFineMeshPlacedAndTurnedAnywhere) {
    for (const float heading : {0.f, 35.f}) {
        SCOPED_TRACE(heading);
        PhysicsWorld world;
        add_fine_ground(world, 4, heading);
        const CarTuning tuning = CarTuning::preset("hatchback");
        TestCar car(world, tuning, {3, 4, -2}, 20);
        settle(world, car.model, 100);
        expect_standing_at(car.model, tuning, 4);
    }
}

TEST(WheelGround, DrivesAcrossTheMeshWithoutFallingThroughIt) {
    PhysicsWorld world;
    add_fine_ground(world, 0);
    const CarTuning tuning = CarTuning::preset("muscle");
    TestCar car(world, tuning, {3, 0, -15});
    settle(world, car.model);
    car.model.set_throttle(1);
    for (int i = 0; i < 100; ++i) test::step(world, {&car.model});
    EXPECT_GT(car.model.position().z, -5.f) << "drove over many cells";
    car.model.set_throttle(0);
    car.model.set_brake(1);
    settle(world, car.model);
    expect_standing_at(car.model, tuning, 0);
}

TEST(WheelGround, GroundTakenAwayFromUnderAStandingCarLetsItFall) {
    PhysicsWorld world;
    const BodyId plain = test::add_ground(world);
    const BodyId floor = test::add_ground(world);
    world.set_transform(floor, Vec3(0, -3, 0), Quat(1, 0, 0, 0));
    const BodyId fine = add_fine_ground(world, 0);
    const CarTuning tuning = CarTuning::preset("hatchback");
    TestCar car(world, tuning, {3, 0, -2});
    settle(world, car.model);
    expect_standing_at(car.model, tuning, 0);

    world.set_enabled(fine, false);
    world.remove_body(plain);
    settle(world, car.model, 150);
    expect_standing_at(car.model, tuning, -3);
}

TEST(WheelGround, GroundThatComesUnderAStandingCarLiftsIt) {
    PhysicsWorld world;
    test::add_ground(world);
    const CarTuning tuning = CarTuning::preset("hatchback");
    TestCar car(world, tuning, {3, 0, -2});
    settle(world, car.model);
    expect_standing_at(car.model, tuning, 0);

    const BodyId ramp = add_fine_ground(world, 0.15f);
    settle(world, car.model, 100);
    expect_standing_at(car.model, tuning, 0.15f);

    world.remove_body(ramp);
    settle(world, car.model, 100);
    expect_standing_at(car.model, tuning, 0);
}

}  // namespace
}  // namespace velkaro
