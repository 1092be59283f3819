// Reading back the newest line of an event (the console's `event`) from an
// analytics file far past its cap, as an older game could have left it: an
// event at the file's end (argument 0) and one only at its start (1).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <system_error>

#include "platform/services/analytics.hpp"

namespace {

namespace fs = std::filesystem;

void BM_LastEventInALargeAnalyticsFile(benchmark::State& state) {
    const fs::path file = fs::temp_directory_path() / ("velkaro-analytics-bench-" + std::to_string(getpid()) + "-" +
                                                       std::to_string(std::random_device{}()) + ".jsonl");
    {
        std::ofstream out(file);
        out << R"({"event":"Level_Start","values":{"level_number":1}})" << '\n';
        for (int i = 0; i < 2'000'000; ++i) out << R"({"event":"frame_rate","values":{"value":60}})" << '\n';
    }
    velkaro::AnalyticsService service;
    service.write_to(file);
    const std::string name = state.range(0) == 0 ? "frame_rate" : "Level_Start";
    state.SetLabel(name);
    for (auto _ : state) {
        benchmark::DoNotOptimize(service.last_event(name));
    }
    state.counters["file_mb"] = double(fs::file_size(file)) / 1e6;
    std::error_code ec;
    fs::remove(file, ec);
}
BENCHMARK(BM_LastEventInALargeAnalyticsFile)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
