// The car controller on a car object in the physics world: the inputs the
// game writes move the car, and its rules (nitro refill before the race, the
// low-nitro message, the overturned-car reset) hold.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/cars/ai_driver_component.hpp"
#include "platform/cars/vehicle_controller.hpp"
#include "platform/collision/physics_system.hpp"
#include "platform/engine.hpp"
#include "platform/vehicle/car_model.hpp"

namespace velkaro {
namespace {

// Stands in for the interface: counts the low-nitro messages and resets.
class MessageLog final : public Component {
public:
    // The fixture puts this component on both the interface and the car. The tests read nos_off
    // from the interface's copy and resets from the car's.
    int nos_off = 0;
    int resets = 0;
    void Make_NOS_Interactable_False() { ++nos_off; }
    void Reset_In_Middle() { ++resets; }
    static void describe(Description<MessageLog>& d) {
        d.operation("Make_NOS_Interactable_False", &MessageLog::Make_NOS_Interactable_False);
        d.operation("Reset_In_Middle", &MessageLog::Reset_In_Middle);
    }
};
VELKARO_TEST_COMPONENT(MessageLog);

class VehicleControllerTest : public ::testing::Test {
protected:
    Engine engine{std::filesystem::temp_directory_path()};
    // Built from the engine, so it has to be declared after it: members are constructed in this
    // order and destroyed in reverse.
    PhysicsSystem physics{engine};
    GameObject* gui = nullptr;

    void SetUp() override {
        // Both settings are static and outlive a test. The nitro test's hook refers to one of its
        // local variables, so it must be cleared before another test ticks a car.
        VehicleController::race_begun_hook = nullptr;
        VehicleController::auto_reset_enabled = true;
        // Wheels read flat triangles best; big boxes upset their rays.
        GameObject* ground = engine.create_object("Ground");
        auto* road = ground->add_component<MeshCollider>();
        road->vertices = {{-1000, 0, -1000}, {1000, 0, -1000}, {1000, 0, 1000}, {-1000, 0, 1000}};
        // Both triangles are wound so that their normals point up, towards the car.
        road->indices = {0, 2, 1, 0, 3, 2};
        gui = engine.create_object("Interface");
        // The car is not handed this object; the tag is what marks it as the interface.
        gui->set_tag("ingamegui");
        gui->add_component<MessageLog>();
    }

    // The car starts above the ground, which is why several tests run for a while before they
    // measure or steer.
    GameObject* car(const Vec3& at = {0, 1, 0}) {
        GameObject* c = engine.create_object("Car");
        c->set_tag("car");
        c->set_position(at);
        c->add_component<BoxCollider>()->size = {1.8f, 1.0f, 4.2f};
        c->add_component<Rigidbody>()->mass = 1200;
        c->add_component<MessageLog>();
        c->add_component<VehicleController>();
        return c;
    }
    void run(float seconds) {
        // Fifty ticks make a second, and the product is cut to a whole number: 0.1 seconds gives 5
        // ticks, while anything shorter than one tick runs none.
        for (int i = 0; i < int(seconds * 50); ++i) engine.tick(0.02f);
    }
};

TEST_F(VehicleControllerTest, ThrottleMovesTheCarForwardAndMaxSpeedHolds) {
    GameObject* c = car();
    auto* vc = c->get_component<VehicleController>();
    vc->set_max_speed(60);
    run(1);
    vc->throttle_input = 1;
    run(20);
    EXPECT_GT(c->position().z, 50.f);
    EXPECT_GT(vc->speed_kmh(), 50.f);
    // The limit may be overshot by 3 percent, so 61.8 km/h is the highest speed that passes.
    EXPECT_LE(vc->speed_kmh(), 60.f * 1.03f);
}

TEST_F(VehicleControllerTest, HandbrakeHoldsTheCarOnTheGrid) {
    GameObject* c = car();
    auto* vc = c->get_component<VehicleController>();
    vc->handbrake_input = 1;
    run(3);
    // Taken after three seconds, so the drop onto the wheels does not count as rolling.
    const Vec3 start = c->position();
    run(3);
    EXPECT_LT(glm::distance(start, c->position()), 0.05f);
}

TEST_F(VehicleControllerTest, NitroIsRefilledUntilTheRaceBegins) {
    bool begun = false;
    // Holds begun by reference, so setting the variable later starts the race without replacing
    // the hook.
    VehicleController::race_begun_hook = [&] { return begun; };
    GameObject* c = car();
    auto* vc = c->get_component<VehicleController>();
    run(0.5f);
    // Five ticks before the start are enough to bring 40 back to 100; after the start the same 40
    // has to stay.
    vc->set_nitro(40);
    run(0.1f);
    EXPECT_FLOAT_EQ(vc->nitro(), 100.f);
    begun = true;
    vc->set_nitro(40);
    run(0.1f);
    EXPECT_FLOAT_EQ(vc->nitro(), 40.f);
}

TEST_F(VehicleControllerTest, LowNitroTellsTheInterface) {
    // The race must count as begun, or the refill would lift the 5 set below back to 100.
    VehicleController::race_begun_hook = [] { return true; };
    GameObject* c = car();
    auto* vc = c->get_component<VehicleController>();
    run(0.5f);
    vc->set_nitro(50);
    run(0.1f);
    EXPECT_EQ(gui->get_component<MessageLog>()->nos_off, 0);
    vc->set_nitro(5);
    run(0.1f);
    // The count may exceed one, as the message can come again on later ticks while the nitro stays
    // low.
    EXPECT_GT(gui->get_component<MessageLog>()->nos_off, 0);
}

TEST_F(VehicleControllerTest, AnOverturnedCarAsksForAResetAfterThreeSeconds) {
    GameObject* c = car({0, 1.5f, 0});
    c->set_rotation(quat_from_euler_degrees({0, 0, 180}));
    // The two runs lie on either side of the limit: 2.5 seconds is too early for a reset, 5
    // seconds in total is past it.
    run(2.5f);
    EXPECT_EQ(c->get_component<MessageLog>()->resets, 0);
    run(2.5f);
    EXPECT_GE(c->get_component<MessageLog>()->resets, 1);
}

TEST_F(VehicleControllerTest, ResetInPlaceStandsTheCarUpright) {
    GameObject* c = car({0, 1.5f, 0});
    c->set_rotation(quat_from_euler_degrees({0, 30, 180}));
    // Two seconds is short of the three after which an overturned car asks for a reset, so the
    // call below is what rights it.
    run(2);
    c->get_component<VehicleController>()->reset_in_place();
    run(0.02f);
    // An up.y above 0.95 means the car leans less than about 18 degrees.
    EXPECT_GT(c->up().y, 0.95f);
}

TEST_F(VehicleControllerTest, ComputerDriverOnlyDrivesWhenSwitchedOn) {
    GameObject* path = engine.create_object("Path");
    path->set_tag("ai_path");
    for (int i = 0; i < 24; ++i) {
        const float a = glm::two_pi<float>() * float(i) / 24.f;
        GameObject* p = engine.create_object("p" + std::to_string(i), path);
        p->set_position({80.f * std::sin(a), 0.f, 80.f * (1.f - std::cos(a))});
    }
    GameObject* c = car();
    auto* ai = c->add_component<AiDriverComponent>();
    // Switched off before the first tick, so the driver has no frame in which to move the car.
    ai->set_enabled(false);
    ai->max_speed = 80;
    run(3);
    // Height is left out, so settling onto the ground does not count as movement.
    EXPECT_LT(glm::length(Vec2(c->position().x, c->position().z)), 1.f);
    ai->set_enabled(true);
    run(10);
    EXPECT_GT(glm::length(Vec2(c->position().x, c->position().z)), 20.f);
    EXPECT_LE(c->get_component<VehicleController>()->speed_kmh(), 80.f * 1.05f);
}

}  // namespace
}  // namespace velkaro
