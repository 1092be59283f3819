// Two identical cars in two worlds, one of them changed: they drive alike
// until the change is allowed to act, which shows when and what it does.
#pragma once
#include <optional>

#include "vehicle_track.hpp"

namespace velkaro::test {

struct Twins {
    Twins(const CarTuning& a, const CarTuning& b) {
        add_ground(world_a);
        add_ground(world_b);
        car_a.emplace(world_a, a, Vec3(0, 0, -500));
        car_b.emplace(world_b, b, Vec3(0, 0, -500));
    }
    void drive(float throttle, float steer, float handbrake = 0) {
        for (CarModel* car : {&car_a->model, &car_b->model}) {
            car->set_throttle(throttle);
            car->set_steer(steer);
            car->set_handbrake(handbrake);
        }
        step(world_a, {&car_a->model});
        step(world_b, {&car_b->model});
    }
    bool alike() const {
        const float gap = glm::length(world_a.linear_velocity(car_a->body) - world_b.linear_velocity(car_b->body)) +
                          glm::length(world_a.angular_velocity(car_a->body) - world_b.angular_velocity(car_b->body));
        return gap < 1e-5f;
    }
    PhysicsWorld world_a, world_b;
    std::optional<TestCar> car_a, car_b;
};

// Adds up how far a car has turned, through the wrap at 360.
struct Turning {
    explicit Turning(const CarModel& model) : car(model), last(model.heading_degrees()) {}
    void update() {
        float d = car.heading_degrees() - last;
        d += d > 180 ? -360 : d < -180 ? 360 : 0;
        degrees += d;
        last = car.heading_degrees();
    }
    const CarModel& car;
    float last;
    float degrees = 0;
};

}  // namespace velkaro::test
