// The blob shadow under a car: it lies flat on the ground beneath the car
// whatever the car's tilt, turns with the car's heading, fades and draws in
// as the car rises and is gone beyond its reach; under a model with no rigid
// body (the showroom's) it stays where the scene put it.
#include <gtest/gtest.h>

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/collision/colliders.hpp"
#include "platform/collision/physics_system.hpp"
#include "platform/engine.hpp"
#include "platform/game_object.hpp"
#include "platform/mesh_renderer.hpp"
#include "presentation/ground_shadow.hpp"

namespace velkaro {
namespace {

constexpr float frame = 1.f / 50.f;

class CarShadow : public ::testing::Test {
protected:
    CarShadow() : engine(std::filesystem::temp_directory_path()), physics(engine) {
        GameObject* ground = engine.create_object("Ground");
        ground->set_position({0, -0.5f, 0});
        ground->add_component<BoxCollider>()->size = {200, 1, 200};
    }

    // A car held where it is put, its box 1 high, and the shadow quad under it as the car templates make it.
    GameObject* car_at(Vec3 at, Vec3 euler, bool with_body = true) {
        GameObject* car = engine.create_object("Car");
        car->set_active(false);
        car->set_position(at);
        car->set_euler_angles(euler);
        car->add_component<BoxCollider>()->size = {1.9f, 1.f, 4.5f};
        if (with_body) car->add_component<Rigidbody>()->set_kinematic(true);
        shadow = engine.create_object("Shadow", car);
        shadow->set_local_position({0, -0.77f, 0});
        shadow->set_local_rotation(glm::quat(glm::radians(Vec3(90, 0, 0))));
        shadow->set_local_scale({2.6f, 5.3f, 1});
        renderer = shadow->add_component<MeshRenderer>();
        renderer->mesh = "quad";
        renderer->material = std::make_shared<Material>();
        renderer->material->color = {0, 0, 0, 0.7f};
        shadow->add_component<GroundShadow>();
        car->set_active(true);
        return car;
    }
    void run(int frames) {
        for (int i = 0; i < frames; ++i) engine.tick(frame);
    }
    // The quad faces along its local -z: that is the shadow's up.
    Vec3 facing() const { return shadow->rotation() * Vec3(0, 0, -1); }
    Vec3 lengthwise() const { return shadow->rotation() * Vec3(0, 1, 0); }

    Engine engine;
    PhysicsSystem physics;
    GameObject* shadow = nullptr;
    MeshRenderer* renderer = nullptr;
};

TEST_F(CarShadow, LiesFlatOnTheGroundUnderATiltedCarAlongItsHeading) {
    car_at({5, 0.8f, -3}, {0, 30, 12});
    run(3);
    EXPECT_NEAR(shadow->position().y, 0.04f, 0.01f);
    EXPECT_NEAR(facing().y, 1.f, 1e-3f) << "the shadow tilts with the car";
    const Vec3 heading(std::sin(glm::radians(30.f)), 0, std::cos(glm::radians(30.f)));
    EXPECT_NEAR(glm::dot(lengthwise(), heading), 1.f, 1e-3f) << "the shadow does not turn with the car";
    // Beneath the car's underside, which the roll swings a little aside.
    EXPECT_NEAR(glm::length(Vec3(shadow->position().x - 5, 0, shadow->position().z + 3)), 0.1f, 0.1f);
    EXPECT_TRUE(renderer->enabled());
    EXPECT_NEAR(renderer->material->color.a, 0.7f, 1e-4f);
}

TEST_F(CarShadow, FadesAndDrawsInAsTheCarRisesAndIsGoneOutOfReach) {
    GameObject* car = car_at({0, 0.8f, 0}, {0, 0, 0});
    run(2);
    const float full_width = shadow->local_scale().x;
    car->set_position({0, 4, 0});
    run(2);
    EXPECT_TRUE(renderer->enabled());
    EXPECT_LT(renderer->material->color.a, 0.6f);
    EXPECT_GT(renderer->material->color.a, 0.1f);
    EXPECT_LT(shadow->local_scale().x, full_width);
    EXPECT_NEAR(shadow->position().y, 0.04f, 0.01f) << "the shadow stays on the ground";
    car->set_position({0, 20, 0});
    run(2);
    EXPECT_FALSE(renderer->enabled());
    car->set_position({0, 0.8f, 0});
    run(2);
    EXPECT_TRUE(renderer->enabled()) << "the shadow comes back when the car lands";
    EXPECT_NEAR(renderer->material->color.a, 0.7f, 1e-4f);
    EXPECT_NEAR(shadow->local_scale().x, full_width, 1e-4f);
}

TEST_F(CarShadow, AModelWithNoRigidBodyKeepsItsShadowWhereTheSceneSetIt) {
    car_at({0, 3, 0}, {0, 210, 0}, false);
    run(3);
    EXPECT_NEAR(glm::distance(shadow->local_position(), Vec3(0, -0.77f, 0)), 0.f, 1e-5f);
    EXPECT_NEAR(shadow->position().y, 3 - 0.77f, 1e-4f);
    EXPECT_TRUE(renderer->enabled());
}

}  // namespace
}  // namespace velkaro
