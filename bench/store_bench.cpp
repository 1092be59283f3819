// The persistent store: one durable write, and a read from the cache.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>
#include <system_error>

#include "platform/store/prefs_store.hpp"

namespace {

namespace fs = std::filesystem;

// A unique temporary folder for one run of a benchmark, removed afterwards.
struct BenchDir {
    // The process id keeps simultaneous runs apart, and the random number separates folders made
    // within one process.
    fs::path path = fs::temp_directory_path() /
                    ("velkaro-store-bench-" + std::to_string(getpid()) + "-" + std::to_string(std::random_device{}()));
    BenchDir() { fs::create_directories(path); }
    // The error-code form is used so that a failed removal can't throw out of a destructor.
    ~BenchDir() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

void BM_StoreWrite(benchmark::State& state) {
    // Declared before the store, so the store is destroyed first and its file is closed when the
    // folder is removed.
    BenchDir dir;
    velkaro::PrefsStore store(dir.path / "prefs.sqlite");
    int value = 0;
    // The value rises each time, so no write repeats what is already stored.
    for (auto _ : state) store.set_int("total_coins", ++value);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StoreWrite);

void BM_StoreCachedRead(benchmark::State& state) {
    BenchDir dir;
    velkaro::PrefsStore store(dir.path / "prefs.sqlite");
    for (int i = 0; i < 100; ++i) store.set_int("weapon_" + std::to_string(i) + "_damage", i);
    store.set_int("total_coins", 25);
    // Built outside the loop so that making the string is not timed with the read.
    const std::string key = "total_coins";
    for (auto _ : state) benchmark::DoNotOptimize(store.get_int(key));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StoreCachedRead);

}  // namespace
