// Putting a car back on the road: a car that falls off the world, lies on its
// roof or stands out past the barriers is back on the road's line, upright
// and facing along the route, within a few seconds; a car beside the road on
// its wheels, or in the air over a jump, is left to drive.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "platform/cars/vehicle_controller.hpp"
#include "platform/collision/colliders.hpp"
#include "platform/collision/physics_system.hpp"
#include "platform/engine.hpp"
#include "platform/vehicle/car_model.hpp"
#include "racing/car_recovery.hpp"

namespace velkaro {
namespace {

// A flat floor 60 m wide ending 100 m north of the start; the route runs up its middle.
class CarRecovery : public ::testing::Test {
protected:
    Engine engine{std::filesystem::temp_directory_path()};
    PhysicsSystem physics{engine};

    void SetUp() override {
        VehicleController::race_begun_hook = nullptr;
        GameObject* floor = engine.create_object("Floor");
        auto* ground = floor->add_component<MeshCollider>();
        ground->vertices = {{-30, 0, -100}, {30, 0, -100}, {30, 0, 100}, {-30, 0, 100}};
        ground->indices = {0, 2, 1, 0, 3, 2};
    }

    void lay_route() {
        GameObject* path = engine.create_object("Path");
        path->set_tag("ai_path");
        for (int z = -90; z <= 90; z += 10)
            engine.create_object("Point " + std::to_string(z), path)->set_position({0.f, 0.f, float(z)});
        // The loop comes back round outside the floor, so its nearest line on the floor is the middle.
        engine.create_object("Back North", path)->set_position({400.f, 0.f, 90.f});
        engine.create_object("Back South", path)->set_position({400.f, 0.f, -90.f});
    }

    GameObject* car(const Vec3& at) {
        GameObject* c = engine.create_object("Car");
        c->set_tag("car");
        c->set_position(at);
        c->add_component<BoxCollider>()->size = {1.8f, 1.0f, 4.2f};
        c->add_component<Rigidbody>()->mass = 1200;
        controller = c->add_component<VehicleController>();
        recovery = c->add_component<car_recovery>();
        return c;
    }
    void run(float seconds) {
        for (int i = 0; i < int(seconds * 50); ++i) engine.tick(0.02f);
    }
    // Runs until the car has been put back, at most `seconds`; answers how long it took.
    float run_until_recovered(float seconds) {
        for (int i = 0; i < int(seconds * 50); ++i) {
            engine.tick(0.02f);
            if (recovery->recoveries() > 0) return float(i + 1) * 0.02f;
        }
        return INFINITY;
    }
    static float heading_of(const GameObject& c) {
        const Vec3 ahead = c.forward();
        return std::atan2(ahead.x, ahead.z) * 57.2957795f;
    }

    VehicleController* controller = nullptr;
    car_recovery* recovery = nullptr;
};

TEST_F(CarRecovery, ACarThatDrivesOffTheEdgeIsBackOnTheRoadAndDrivesOn) {
    lay_route();
    GameObject* c = car({0, 1, 40});
    run(1);
    controller->throttle_input = 1;
    const float took = run_until_recovered(12);
    ASSERT_LT(took, 12.f) << "the car fell off the world and stayed there";
    controller->throttle_input = 0;
    run(1.5f);
    EXPECT_LT(c->position().z, 100.f) << "back on the floor";
    EXPECT_NEAR(c->position().y, 0.5f, 0.6f) << "standing on it";
    EXPECT_NEAR(c->position().x, 0.f, 1.f) << "on the road's line";
    EXPECT_NEAR(heading_of(*c), 0.f, 3.f) << "facing along the route";
    EXPECT_GT(c->up().y, 0.95f);
    EXPECT_EQ(recovery->recoveries(), 1);
    // The race goes on: the car drives away from where it was put.
    const float z = c->position().z;
    controller->throttle_input = 1;
    run(2.5f);
    EXPECT_GT(c->position().z, z + 6.f);
}

TEST_F(CarRecovery, ACarOnItsRoofOrOutPastTheBarriersIsPutBackAfterAFewSeconds) {
    struct Case {
        const char* what;
        Vec3 out_at;
        float roll;
    };
    lay_route();
    for (const Case& k : {Case{"on its roof in the road", {0, 1.5f, 20}, 180.f},
                          Case{"on its side beside the road", {6, 1.5f, 20}, 90.f},
                          Case{"on its wheels past the barriers", {25, 1, 20}, 0.f}}) {
        SCOPED_TRACE(k.what);
        GameObject* c = car({0, 1, 0});
        run(1.5f);  // a good place kept at the start
        c->get_component<VehicleController>()->model()->reset_at(k.out_at, 0.f);
        c->set_rotation(quat_from_euler_degrees({0.f, 0.f, k.roll}));
        const float took = run_until_recovered(8);
        EXPECT_GT(took, 2.5f) << "a moment out of the game is not yet a recovery";
        EXPECT_LT(took, 4.5f);
        run(1.5f);
        EXPECT_NEAR(c->position().x, 0.f, 1.f);
        EXPECT_NEAR(c->position().z, 0.f, 3.f) << "where it last stood on the road";
        EXPECT_GT(c->up().y, 0.95f);
        engine.destroy(c);
        run(0.1f);
    }
}

TEST_F(CarRecovery, BesideTheRoadOnItsWheelsAndOverAJumpTheCarIsLeftToDrive) {
    lay_route();
    GameObject* c = car({12, 1, 0});  // off the road's line but inside the barriers
    run(6);
    EXPECT_EQ(recovery->recoveries(), 0);
    EXPECT_NEAR(c->position().x, 12.f, 0.5f);
    // Thrown up as off a ramp: two seconds in the air is a jump, not a fall.
    c->get_component<Rigidbody>()->set_velocity({0.f, 9.f, 6.f});
    run(4);
    EXPECT_EQ(recovery->recoveries(), 0);
}

TEST_F(CarRecovery, OffACircuitTheCarComesBackWhereItDroveFacingTheWayItWent) {
    GameObject* c = car({-20, 1, 80});
    run(1);
    controller->steer_input = 0;
    controller->throttle_input = 1;
    c->get_component<VehicleController>()->model()->reset_at({-20, 0.6f, 80}, 20.f);
    ASSERT_LT(run_until_recovered(12), 12.f);
    controller->throttle_input = 0;
    run(1.5f);
    EXPECT_LT(c->position().z, 100.f);
    EXPECT_GT(c->position().z, 70.f);
    EXPECT_NEAR(c->position().y, 0.5f, 0.6f);
    EXPECT_NEAR(heading_of(*c), 20.f, 6.f);
}

}  // namespace
}  // namespace velkaro
