// The bot at the player's controls drives the car through the player's own
// stick, and lets go of it when switched off.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/cars/auto_driver.hpp"
#include "platform/cars/touch_controls.hpp"
#include "platform/cars/vehicle_controller.hpp"
#include "platform/collision/physics_system.hpp"
#include "platform/engine.hpp"
#include "platform/input.hpp"

namespace velkaro {
namespace {

TEST(AutoDriver, DrivesThePlayersCarAlongThePathThroughTheStick) {
    Engine engine{std::filesystem::temp_directory_path()};
    PhysicsSystem physics{engine};
    // The hook is static, so one set by another test in the same process would still be in force
    // here.
    VehicleController::race_begun_hook = nullptr;
    GameObject* ground = engine.create_object("Ground");
    auto* road = ground->add_component<MeshCollider>();
    road->vertices = {{-500, 0, -500}, {500, 0, -500}, {500, 0, 500}, {-500, 0, 500}};
    road->indices = {0, 2, 1, 0, 3, 2};
    GameObject* path = engine.create_object("Path");
    path->set_tag("ai_path");
    // The 24 points form a circle of radius 60 through the origin: i = 0 gives (0, 0, 0), i = 6
    // gives (60, 0, 60) and i = 12 gives (0, 0, 120). The car starts just above the first point.
    for (int i = 0; i < 24; ++i) {
        const float a = glm::two_pi<float>() * float(i) / 24.f;
        engine.create_object("p" + std::to_string(i), path)
            ->set_position({60.f * std::sin(a), 0, 60.f * (1 - std::cos(a))});
    }
    GameObject* car = engine.create_object("Car");
    car->set_position({0, 1, 0});
    car->add_component<BoxCollider>()->size = {1.8f, 1.f, 4.2f};
    car->add_component<Rigidbody>()->mass = 1200;
    car->add_component<VehicleController>();
    GameObject* panel = engine.create_object("Controls");
    panel->add_component<TouchControls>()->car = car;
    auto* bot = car->add_component<AutoDriver>();
    bot->max_speed = 60;

    // 500 ticks of 0.02 make ten seconds of driving. The check below takes the straight-line
    // distance from the start, which can reach about 120 on this circle.
    for (int i = 0; i < 500; ++i) engine.tick(0.02f);
    EXPECT_GT(glm::length(car->position() - Vec3(0, 1, 0)), 30.f) << "the car went round";
    EXPECT_GT(engine.input().get_axis("Vertical"), 0.f) << "the bot holds the stick forward";

    // No tick runs between switching off and reading the axes, so the stick has to be let go
    // without waiting for another frame.
    bot->set_enabled(false);
    EXPECT_EQ(engine.input().get_axis("Vertical"), 0.f);
    EXPECT_EQ(engine.input().get_axis("Horizontal"), 0.f);
}

}  // namespace
}  // namespace velkaro
