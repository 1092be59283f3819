// Costs of the engine's everyday work: a frame over many objects, finding by
// tag, sending a message, and reading a large scene file.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/engine.hpp"
#include "platform/reflection.hpp"
#include "platform/scene_file.hpp"

namespace velkaro {

// A component with a little work each frame, like a typical game script.
class Spinner final : public Component {
public:
    // Degrees per second: at 90 and a 1/60 s frame, each update turns the object by 1.5 degrees.
    float speed = 90.f;
    int hits = 0;
    void on_update() override {
        // The new turn is multiplied on the right, so it is about the object's own y axis.
        object().set_local_rotation(object().local_rotation() *
                                    glm::angleAxis(glm::radians(speed * delta_time()), Vec3(0, 1, 0)));
    }
    void hit() { ++hits; }
    // The names given here are the ones used as text below: "speed" in the scene file and "hit" in
    // the message.
    static void describe(Description<Spinner>& d) {
        d.field("speed", &Spinner::speed);
        d.operation("hit", &Spinner::hit);
    }
};
VELKARO_TEST_COMPONENT(Spinner);

namespace {

// Only the object made last is tagged "last". With a count of 1 that is the sole object, which the
// message benchmark relies on to find its target.
void fill(Engine& engine, int count) {
    for (int i = 0; i < count; ++i) {
        GameObject* o = engine.create_object("spinner " + std::to_string(i));
        o->set_tag(i == count - 1 ? "last" : "spinner");
        o->add_component<Spinner>();
    }
    // One frame runs before any timing, so work done only on the first frame stays out of the
    // results.
    engine.tick(1.f / 60);
}

void BM_FrameOver10000Objects(benchmark::State& state) {
    Engine engine(std::filesystem::temp_directory_path());
    fill(engine, 10000);
    for (auto _ : state) engine.tick(1.f / 60);
}
BENCHMARK(BM_FrameOver10000Objects)->Unit(benchmark::kMicrosecond);

void BM_FindWithTagAmong10000(benchmark::State& state) {
    Engine engine(std::filesystem::temp_directory_path());
    fill(engine, 10000);
    // The match is the newest of 10,000 objects, so a search in creation order would pass 9,999
    // others first.
    for (auto _ : state) benchmark::DoNotOptimize(engine.find_with_tag("last"));
}
BENCHMARK(BM_FindWithTagAmong10000);

void BM_SendMessage(benchmark::State& state) {
    Engine engine(std::filesystem::temp_directory_path());
    fill(engine, 1);
    GameObject* target = engine.find_with_tag("last");
    for (auto _ : state) engine.send_message(*target, "hit", 1);
}
BENCHMARK(BM_SendMessage);

// Writes the scene once, then times build_scene on that file again and again. Objects stand 40 to
// a row, 12 units apart: number 45 is at x = 60, z = 12.
void BM_Load1000ObjectSceneFile(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / "velkaro-bench-scene";
    std::filesystem::create_directories(dir);
    nlohmann::json objects = nlohmann::json::array();
    for (int i = 0; i < 1000; ++i)
        objects.push_back({{"name", "block " + std::to_string(i)},
                           {"tag", "building"},
                           {"position", {i % 40 * 12.0, 0.0, i / 40 * 12.0}},
                           {"components", {{{"Spinner", {{"speed", 10.0 + i}}}}}}});
    const auto file = dir / "city.json";
    // The temporary stream closes at the end of this statement, so the whole file is on disk
    // before it is read.
    std::ofstream(file) << nlohmann::json{{"objects", objects}}.dump();
    Engine engine(dir);
    for (auto _ : state) benchmark::DoNotOptimize(build_scene(file, "city", engine.assets()));
    // Must follow the loop, as every pass reads the file.
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_Load1000ObjectSceneFile)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velkaro
