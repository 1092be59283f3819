// Cost of loading a scene of static colliders and of one physics step with boxes resting on a triangle-mesh road: kept
// awake, as cars are, and left to Bullet's sleeping, as parked props are.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include <nlohmann/json.hpp>

#include "platform/collision/physics_system.hpp"
#include "platform/engine.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/scene_manager.hpp"

namespace {

using velkaro::BodyDesc;
using velkaro::BodyId;
using velkaro::PhysicsWorld;
using velkaro::ShapeDesc;

// A 64 m square of 2 m cells, two triangles each, as level roads come in.
ShapeDesc road_mesh() { return velkaro::flat_grid_mesh(32, 2.0f); }

void BM_PhysicsStepBoxesOnMesh(benchmark::State& state) {
    const int box_count = static_cast<int>(state.range(0));
    const bool kept_awake = state.range(1) != 0;
    PhysicsWorld world;
    BodyDesc road;
    road.shapes = {road_mesh()};
    world.add_body(road);
    for (int i = 0; i < box_count; ++i) {
        BodyDesc box;
        box.shapes.resize(1);
        box.shapes[0].half_extents = {0.5f, 0.5f, 0.5f};
        box.mass = 1.0f;
        box.position = {static_cast<float>(i % 8) * 3.0f - 10.5f, 0.6f, static_cast<float>(i / 8) * 3.0f - 10.5f};
        box.user_id = static_cast<uint64_t>(i + 1);
        const BodyId id = world.add_body(box);
        if (kept_awake) world.bullet_body(id)->setActivationState(DISABLE_DEACTIVATION);
    }
    for (int i = 0; i < 300; ++i) world.step(0.02f);  // settle on the road first
    for (auto _ : state) {
        world.step(0.02f);
        benchmark::DoNotOptimize(world.collision_entries().size());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PhysicsStepBoxesOnMesh)
    ->ArgNames({"boxes", "awake"})
    ->ArgsProduct({{1, 16, 64}, {1, 0}})
    ->Unit(benchmark::kMicrosecond);

// A scene of `colliders` static boxes all on one point (every pair overlaps),
// loaded through the scene list with physics on, up to its first step.
void BM_LoadStaticCollidersAtOnePoint(benchmark::State& state) {
    const int colliders = static_cast<int>(state.range(0));
    const auto dir = std::filesystem::temp_directory_path() / "velkaro-bench-pile";
    std::filesystem::create_directories(dir / "scenes");
    nlohmann::json objects = nlohmann::json::array();
    for (int i = 0; i < colliders; ++i)
        objects.push_back(
            {{"name", "post " + std::to_string(i)}, {"components", {{{"BoxCollider", nlohmann::json::object()}}}}});
    std::ofstream(dir / "scenes" / "pile.json") << nlohmann::json{{"objects", objects}}.dump();
    struct Loaded {
        explicit Loaded(const std::filesystem::path& data) : engine(data), physics(engine) {}
        velkaro::Engine engine;
        velkaro::PhysicsSystem physics;
    };
    std::unique_ptr<Loaded> loaded;
    for (auto _ : state) {
        state.PauseTiming();  // unloading the last one is not the load
        loaded.reset();
        state.ResumeTiming();
        loaded = std::make_unique<Loaded>(dir);
        loaded->engine.scenes().scan(dir / "scenes");
        loaded->engine.scenes().load("pile");
        loaded->engine.tick(1.0f / 60);
    }
    loaded.reset();
    std::filesystem::remove_all(dir);
    state.SetItemsProcessed(state.iterations() * colliders);
}
BENCHMARK(BM_LoadStaticCollidersAtOnePoint)
    ->Arg(50000)
    ->Arg(100000)
    ->Arg(200000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
