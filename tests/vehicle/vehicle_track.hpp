// Helpers of the car tests: a flat test ground, walls, a rounded-rectangle
// circuit of path points, and stepping cars the way the game does.
#pragma once
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/physics/physics_world.hpp"
#include "platform/vehicle/car_model.hpp"
#include "platform/vehicle/path_driver.hpp"

namespace velkaro::test {

constexpr float step_seconds = 0.02f;

// Names the cases of a table by their label.
struct CaseLabel {
    template <class Case>
    std::string operator()(const testing::TestParamInfo<Case>& info) const {
        return info.param.label;
    }
};

// A flat square of road, top at height 0, tilted about the x axis (nose up
// for a car heading along +z) by some degrees.
inline BodyId add_ground(PhysicsWorld& world, float half_size = 600, float tilt_degrees = 0) {
    ShapeDesc road;
    road.kind = ShapeDesc::Kind::Mesh;
    road.vertices = {
        {-half_size, 0, -half_size}, {half_size, 0, -half_size}, {half_size, 0, half_size}, {-half_size, 0, half_size}};
    road.indices = {0, 2, 1, 0, 3, 2};
    BodyDesc desc;
    desc.shapes.push_back(road);
    desc.friction = 0.9f;
    desc.rotation = glm::angleAxis(glm::radians(-tilt_degrees), Vec3(1, 0, 0));
    return world.add_body(desc);
}

inline BodyId add_wall(PhysicsWorld& world, const Vec3& centre, const Vec3& half_extents) {
    ShapeDesc box;
    box.half_extents = half_extents;
    BodyDesc desc;
    desc.shapes.push_back(box);
    desc.position = centre;
    return world.add_body(desc);
}

// Resting height of a car's centre of mass above flat road.
inline float ride_height(const CarTuning& t) { return t.suspension_rest_length + t.wheel_radius - t.wheel_mount_y; }

inline BodyId add_car_body(PhysicsWorld& world, const CarTuning& t, const Vec3& ground_point, float heading = 0) {
    return world.add_body(chassis_body(t, ground_point + Vec3(0, ride_height(t), 0), heading));
}

// A car standing on the road, ready to drive.
struct TestCar {
    TestCar(PhysicsWorld& world, const CarTuning& tuning, const Vec3& ground_point, float heading = 0)
        : body(add_car_body(world, tuning, ground_point, heading)), model(world, body, tuning) {}
    BodyId body;
    CarModel model;
};

// Steps the world with every car (and driver) updated first, as the game's
// physics step does.
inline void step(PhysicsWorld& world, std::initializer_list<CarModel*> cars,
                 std::initializer_list<PathDriver*> drivers = {}) {
    for (PathDriver* d : drivers) d->fixed_update(step_seconds);
    for (CarModel* c : cars) c->fixed_update(step_seconds);
    world.step(step_seconds);
}

inline void settle(PhysicsWorld& world, CarModel& car, int steps = 50) {
    for (int i = 0; i < steps; ++i) step(world, {&car});
}

// A rounded rectangle driven clockwise seen from above (turning right, the
// heading rising): up the left side along +z from (-width/2, 0, 0).
inline std::vector<Vec3> rounded_circuit(float width, float depth, float corner_radius, float spacing) {
    std::vector<Vec3> points;
    const float hx = width / 2 - corner_radius, hz = depth / 2 - corner_radius;
    auto line = [&](Vec3 from, Vec3 to) {
        const int n = std::max(1, static_cast<int>(glm::length(to - from) / spacing));
        for (int i = 0; i < n; ++i)
            points.push_back(from + (to - from) * (static_cast<float>(i) / static_cast<float>(n)));
    };
    auto arc = [&](float cx, float cz, float from_angle) {
        const float quarter = std::numbers::pi_v<float> / 2;
        const int n = std::max(2, static_cast<int>(corner_radius * quarter / spacing));
        for (int i = 0; i < n; ++i) {
            const float a = from_angle - quarter * static_cast<float>(i) / static_cast<float>(n);
            points.push_back({cx + corner_radius * std::cos(a), 0, cz + corner_radius * std::sin(a)});
        }
    };
    const float pi = std::numbers::pi_v<float>;
    line({-width / 2, 0, 0}, {-width / 2, 0, hz});
    arc(-hx, hz, pi);
    line({-hx, 0, depth / 2}, {hx, 0, depth / 2});
    arc(hx, hz, pi / 2);
    line({width / 2, 0, hz}, {width / 2, 0, -hz});
    arc(hx, -hz, 0);
    line({hx, 0, -depth / 2}, {-hx, 0, -depth / 2});
    arc(-hx, -hz, -pi / 2);
    line({-width / 2, 0, -hz}, {-width / 2, 0, 0});
    return points;
}

inline float loop_length(const std::vector<Vec3>& points) {
    float length = 0;
    for (size_t i = 0; i < points.size(); ++i) length += glm::length(points[(i + 1) % points.size()] - points[i]);
    return length;
}

}  // namespace velkaro::test
