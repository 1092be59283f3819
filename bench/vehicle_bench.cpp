// Cost of one physics step with cars driving on a level road: each car's own
// step (engine, gearbox, aids, four wheel rays through Bullet) plus the world
// step, for fields of 1 to 64 cars, with and without computer drivers.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "platform/physics/physics_world.hpp"
#include "platform/vehicle/car_model.hpp"
#include "platform/vehicle/path_driver.hpp"

namespace {

using namespace velkaro;

constexpr float step_seconds = 0.02f;
constexpr float lane = 40;  // cars drive their own circles this far apart

// A 400 m square of road in 4 m cells, two triangles each.
ShapeDesc road_mesh() { return velkaro::flat_grid_mesh(100, 4); }

Vec3 lane_centre(int car) {
    return {static_cast<float>(car % 8) * lane - 140, 0, static_cast<float>(car / 8) * lane - 140};
}

std::vector<Vec3> circle_round(const Vec3& centre, float radius) {
    std::vector<Vec3> points;
    for (int i = 0; i < 24; ++i) {
        const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / 24;
        points.push_back(centre + Vec3(-radius * std::cos(a), 0, radius * std::sin(a)));
    }
    return points;
}

struct Field {
    explicit Field(int cars, bool drivers) {
        BodyDesc road;
        road.shapes = {road_mesh()};
        world.add_body(road);
        const CarTuning presets[] = {CarTuning::preset("hatchback"), CarTuning::preset("muscle"),
                                     CarTuning::preset("sports"), CarTuning::preset("truck")};
        for (int i = 0; i < cars; ++i) {
            const CarTuning& tuning = presets[i % 4];
            const Vec3 start = lane_centre(i) +
                               Vec3(-15, tuning.suspension_rest_length + tuning.wheel_radius - tuning.wheel_mount_y, 0);
            const BodyId body = world.add_body(chassis_body(tuning, start, 0));
            models.push_back(std::make_unique<CarModel>(world, body, tuning));
            CarModel& car = *models.back();
            car.set_role(i == 0 ? CarRole::player : CarRole::computer);
            if (drivers) {
                paths.push_back(std::make_unique<PathDriver>(car, circle_round(lane_centre(i), 15), 1));
                paths.back()->set_enabled(true);
            } else {
                // Slow enough to hold a tight circle in its own lane.
                car.set_max_speed_kmh(40);
                car.set_throttle(0.6f);
                car.set_steer(0.6f);
            }
        }
        for (int i = 0; i < 200; ++i) step();  // under way before timing
    }

    void step() {
        for (auto& driver : paths) driver->fixed_update(step_seconds);
        for (auto& car : models) car->fixed_update(step_seconds);
        world.step(step_seconds);
    }

    PhysicsWorld world;
    std::vector<std::unique_ptr<CarModel>> models;
    std::vector<std::unique_ptr<PathDriver>> paths;
};

void run(benchmark::State& state, bool drivers) {
    const int cars = static_cast<int>(state.range(0));
    Field field(cars, drivers);
    for (auto _ : state) {
        field.step();
        benchmark::DoNotOptimize(field.models.front()->speed_kmh());
    }
    state.SetItemsProcessed(state.iterations() * cars);  // items: one car for one step
}

void BM_CarsStep(benchmark::State& state) { run(state, false); }
void BM_DrivenCarsStep(benchmark::State& state) { run(state, true); }

BENCHMARK(BM_CarsStep)->ArgName("cars")->Arg(1)->Arg(4)->Arg(16)->Arg(64)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrivenCarsStep)->ArgName("cars")->Arg(1)->Arg(4)->Arg(16)->Arg(64)->Unit(benchmark::kMicrosecond);

}  // namespace
