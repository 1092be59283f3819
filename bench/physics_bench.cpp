// Cost of one physics step with boxes resting on a triangle-mesh road: kept
// awake, as cars are, and left to Bullet's sleeping, as parked props are.
#include <benchmark/benchmark.h>

#include "platform/physics/physics_world.hpp"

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

}  // namespace
