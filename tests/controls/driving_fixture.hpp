// A flat world with the physics running, a fresh store, and cars that stand
// on it ready to drive: the setting of the driving-controls tests.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/cars/touch_controls.hpp"
#include "platform/cars/vehicle_controller.hpp"
#include "platform/collision/physics_system.hpp"
#include "platform/engine.hpp"
#include "platform/input.hpp"
#include "platform/screen.hpp"
#include "platform/store/prefs.hpp"
#include "support/fresh_run.hpp"

namespace velkaro::test {

class DrivingTest : public FreshRun {
protected:
    Engine engine{std::filesystem::temp_directory_path()};
    PhysicsSystem physics{engine};

    void SetUp() override {
        // The on-screen controls show whatever the platform: these tests press them.
        prefs().set_int(TouchControls::visibility_key, int(TouchVisibility::Always));
        VehicleController::race_begun_hook = nullptr;
        // Wheels read flat triangles best; big boxes upset their rays.
        auto* ground = engine.create_object("Ground")->add_component<MeshCollider>();
        ground->vertices = {{-1000, 0, -1000}, {1000, 0, -1000}, {1000, 0, 1000}, {-1000, 0, 1000}};
        ground->indices = {0, 2, 1, 0, 3, 2};
    }

    GameObject* car(const std::string& name, const Vec3& at = {0, 1, 0}, float heading = 0) {
        GameObject* c = engine.create_object(name);
        c->set_tag("car");
        c->set_position(at);
        c->set_rotation(quat_from_euler_degrees({0, heading, 0}));
        c->add_component<BoxCollider>()->size = {1.7f, 1.1f, 4.0f};
        c->add_component<Rigidbody>()->mass = 1200;
        c->add_component<VehicleController>();
        return c;
    }

    InputState& input() { return engine.input(); }
    void run(float seconds) {
        for (int i = 0; i < int(seconds * 50 + 0.5f); ++i) engine.tick(0.02f);
    }
};

}  // namespace velkaro::test
