// Costs of racing on the generated test circuit: one physics frame with 1,
// 4 and 16 computer cars, and the headless race's speed over real time.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "app/race_bench.hpp"
#include "platform/collision/physics_system.hpp"
#include "platform/engine.hpp"
#include "platform/scene_manager.hpp"
#include "platform/store/prefs.hpp"

namespace velkaro {
namespace {

struct RaceWorld {
    RaceWorld() {
        install_prefs(std::make_unique<PrefsStore>(PrefsStore::in_memory()));
        engine.scenes().scan(engine.assets().data_dir() / "scenes");
    }
    Engine engine{std::filesystem::path(VELKARO_SOURCE_DIR) / "data"};
    PhysicsSystem physics{engine};
};

void BM_TestTrackFrame(benchmark::State& state) {
    RaceWorld world;
    if (line_up_race(world.engine, int(state.range(0))).empty()) return state.SkipWithError("no test track");
    for (int i = 0; i < 250; ++i) world.engine.tick(0.02f);  // off the grid and up to speed
    for (auto _ : state) world.engine.tick(0.02f);
}
BENCHMARK(BM_TestTrackFrame)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMicrosecond);

void BM_RaceBenchFourCarsThreeLaps(benchmark::State& state) {
    for (auto _ : state) {
        RaceWorld world;
        const RaceTiming t = race_cars(world.engine, 4, 3);
        if (!t.finished) return state.SkipWithError("the race did not finish");
        state.counters["simulated_s"] = t.simulated_seconds;
        state.counters["wall_s"] = t.wall_seconds;
        state.counters["speedup"] = t.simulated_seconds / t.wall_seconds;
    }
}
BENCHMARK(BM_RaceBenchFourCarsThreeLaps)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velkaro
