// Frame time of a street scene: 500 static boxes, 4 moving boxes, a road
// loop, sky, fog and an interface, in a 1280 x 720 window under whatever
// OpenGL the display offers (Mesa's software renderer under xvfb-run), and
// the same scene headless. Median and 99th percentile per frame, in ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <vector>

#include "platform/camera.hpp"
#include "platform/engine.hpp"
#include "platform/mesh_renderer.hpp"
#include "platform/render/windowed_game.hpp"
#include "platform/render_settings.hpp"
#include "platform/scene_manager.hpp"
#include "platform/ui.hpp"

namespace {

using namespace velkaro;

// With 240 samples the median is the sorted entry 120 and the 99th percentile entry 237, the third
// slowest frame.
constexpr int frames_measured = 240;
// These frames run first and are stepped like the rest, but their times are thrown away, so
// start-up work does not skew the percentiles.
constexpr int frames_to_settle = 20;
constexpr float frame_length = 1.f / 60.f;

struct Street {
    // Plain pointers to objects created through the engine, so a Street is of use only while that
    // engine lives.
    std::vector<GameObject*> movers;
};

GameObject* mesh_object(Engine& engine, const std::string& name, const std::string& mesh, const std::string& colour,
                        Vec3 position, Vec3 scale, bool is_static) {
    GameObject* o = engine.create_object(name);
    o->set_local_position(position);
    o->set_local_scale(scale);
    auto* mr = o->add_component<MeshRenderer>();
    mr->mesh = mesh;
    mr->material = engine.assets().material(colour);
    mr->is_static = is_static;
    return o;
}

GameObject* widget(Engine& engine, GameObject* parent, const std::string& name, Vec2 anchor, Vec2 size) {
    GameObject* o = engine.create_object(name, parent);
    auto* r = o->add_component<UiRect>();
    r->anchor = anchor;
    r->size = size;
    return o;
}

Street build_street(Engine& engine) {
    RenderSettings& look = engine.scenes().render_settings();
    look.fog = true;
    look.fog_start = 20;
    look.fog_end = 250;
    look.skybox = engine.assets().material("#5080d0");

    GameObject* camera = engine.create_object("Main Camera");
    camera->set_local_position({0, 25, -90});
    camera->set_local_rotation(quat_from_euler_degrees({15, 0, 0}));
    camera->add_component<Camera>();

    const char* colours[] = {"#c0a080", "#a0a0b0", "#d0c0a0", "#909090"};
    for (int i = 0; i < 500; ++i) {
        // A grid of 25 columns and 20 rows, 9 units apart. The divisions are done on integers
        // before the cast: block 30 is in column 5 of row 1, at x = (5 - 12) * 9 = -63 and z = 9.
        const float x = float(i % 25 - 12) * 9.f, z = float(i / 25) * 9.f;
        mesh_object(engine, "Block", "box", colours[i % 4], {x, 2.f, z}, {5.f, 4.f + float(i % 7), 5.f}, true);
    }
    GameObject* road = mesh_object(engine, "Road", "road", "#505050", {0, 0.05f, 0}, {1, 1, 1}, true);
    auto* ribbon = road->get_component<MeshRenderer>();
    // The 49 points include both ends of the turn, so the last one falls back on the first and
    // closes the loop. Stopping at 47 would leave a gap in the road.
    for (int i = 0; i <= 48; ++i) {
        const float a = float(i) / 48.f * 6.2831853f;
        ribbon->points.push_back({std::cos(a) * 130.f, 0.f, 90.f + std::sin(a) * 110.f});
    }
    ribbon->width = 10.f;

    Street street;
    const char* paints[] = {"#d02020", "#2040d0", "#e0c020", "#f0f0f0"};
    // The boxes start at the origin; move() puts them on the road before the first frame is drawn.
    for (int i = 0; i < 4; ++i)
        street.movers.push_back(mesh_object(engine, "Mover", "box", paints[i], {}, {2, 1.5f, 4}, false));

    GameObject* canvas = engine.create_object("Canvas");
    canvas->add_component<Canvas>();
    widget(engine, canvas, "Speed", {0.1f, 0.9f}, {200, 40})->add_component<TextLabel>()->text = "120 km/h";
    widget(engine, canvas, "Nitro", {0.9f, 0.15f}, {120, 120})->add_component<Image>()->fill_amount = 0.6f;
    widget(engine, canvas, "Pause", {0.95f, 0.92f}, {60, 60})->add_component<Button>();
    widget(engine, canvas, "Volume", {0.5f, 0.05f}, {300, 24})->add_component<Slider>();
    return street;
}

// Places the boxes on the same ellipse as the road, 0.4 radians apart. The position depends on the
// frame number alone, not on real time, so the windowed and headless runs see the same motion. A
// frame adds 0.01 radians, so the 260 frames of a run cover about two fifths of the loop.
void move(Street& street, int frame) {
    for (std::size_t i = 0; i < street.movers.size(); ++i) {
        const float a = float(frame) * 0.01f + float(i) * 0.4f;
        street.movers[i]->set_local_position({std::cos(a) * 130.f, 0.8f, 90.f + std::sin(a) * 110.f});
    }
}

// Takes its own copy because it sorts the times. The list must not be empty: both the indexing and
// size() - 1 rely on at least one entry.
void report(benchmark::State& state, std::vector<double> milliseconds) {
    std::sort(milliseconds.begin(), milliseconds.end());
    state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
    state.counters["p99_ms"] = milliseconds[std::min(milliseconds.size() - 1, milliseconds.size() * 99 / 100)];
    state.counters["frames"] = double(milliseconds.size());
}

// Runs the settling and measured frames in one go and returns only the measured times, in frame
// order. The caller passes what a frame is, a window step or a bare engine tick, so both
// benchmarks share the same loop.
template <class Frame>
std::vector<double> time_frames(Street& street, Frame&& frame) {
    using Clock = std::chrono::steady_clock;
    std::vector<double> milliseconds;
    for (int i = 0; i < frames_to_settle + frames_measured; ++i) {
        move(street, i);
        // The clock starts after the boxes have moved, so setting their positions is not counted
        // as part of the frame.
        const Clock::time_point start = Clock::now();
        frame();
        if (i >= frames_to_settle)
            milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    return milliseconds;
}

void BM_StreetFrameInWindow(benchmark::State& state) {
    Engine engine(std::filesystem::temp_directory_path());
    Street street = build_street(engine);
    auto game = render::WindowedGame::open(engine);
    if (!game) {
        state.SkipWithError("no display (run under xvfb-run) or a window is already open");
        return;
    }
    std::vector<double> milliseconds;
    // One benchmark iteration is a whole run of 260 frames, and the assignment keeps only the
    // latest run. That is why the registration asks for a single iteration, and why the per-frame
    // figures are in the counters while the benchmark's own time covers the full run.
    for (auto _ : state) milliseconds = time_frames(street, [&] { game->step(frame_length); });
    report(state, std::move(milliseconds));
}
BENCHMARK(BM_StreetFrameInWindow)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_StreetFrameHeadless(benchmark::State& state) {
    Engine engine(std::filesystem::temp_directory_path());
    Street street = build_street(engine);
    std::vector<double> milliseconds;
    // Same street and same motion as in the window, but the engine is ticked directly with no
    // window opened, so the difference between the two results is the cost of the window and its
    // drawing.
    for (auto _ : state) milliseconds = time_frames(street, [&] { engine.tick(frame_length); });
    report(state, std::move(milliseconds));
}
BENCHMARK(BM_StreetFrameHeadless)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
