// Frame times of real play in the window at 1280×720, everything the player
// sees drawn: a level race (scene "1", level 20, three computer cars, the
// player's car on the bot; also through the depth-of-field pass, at half the
// render scale, and lost, with the results over the blurred backdrop), the
// classic race, the two cities (the player's car held at full throttle on a
// wide turn, so the streets go by), and the main menu over the showroom and
// its garage (the depth-of-field scenes also with the effect held on
// whatever it costs). Each reports its median and 99th-percentile frame, the
// processor time a frame, the 3D pixels drawn a frame (which the render
// scale must shrink), the passes over the whole window and the interface's
// full-window blends a frame, and the time of each frame phase.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <time.h>

#include "platform/cars/auto_driver.hpp"
#include "platform/cars/player_car.hpp"
#include "platform/collision/physics_system.hpp"
#include "platform/depth_of_field.hpp"
#include "platform/engine.hpp"
#include "platform/frame_phases.hpp"
#include "platform/render/windowed_game.hpp"
#include "platform/scene_manager.hpp"
#include "platform/screen.hpp"
#include "platform/store/prefs.hpp"
#include "platform/ui.hpp"
#include "scene/game_manager.hpp"

namespace {

using namespace velkaro;

constexpr float frame_length = 1.f / 60.f;

// Every thread's time, the software renderer's included.
double process_cpu_ms() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// The game's own thread: the frame's logic and handing the drawing over.
double main_thread_cpu_ms() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

struct Play {
    const char* scene;
    std::function<void(Engine&)> start;       // three frames in
    std::function<void(Engine&)> underway;    // six seconds later, as the clock starts
    std::function<void(Engine&)> each_frame;  // at every frame, after the input is read
    std::vector<std::string> settings = {};   // "key=value", before the scene loads
};

void play_frames(benchmark::State& state, bool windowed, const Play& play) {
    install_prefs(std::make_unique<PrefsStore>(PrefsStore::in_memory()));
    Engine engine(std::filesystem::path(VELKARO_SOURCE_DIR) / "data");
    PhysicsSystem physics(engine);
    engine.scenes().scan(engine.assets().data_dir() / "scenes");
    for (const std::string& assignment : play.settings) engine.settings().apply_override(assignment);
    std::unique_ptr<render::WindowedGame> game;
    if (windowed) {
        game = render::WindowedGame::open(engine);
        if (!game) {
            state.SkipWithError("no display (run under xvfb-run) or a window is already open");
            return;
        }
        game->scene_renderer().set_keeps_frames(false);  // as in plain play
    }
    // The window reads its own input first; what each frame asks for comes after it.
    const std::function<void()> each_frame = [&] {
        if (play.each_frame) play.each_frame(engine);
    };
    auto step = [&] {
        if (game) {
            game->step(frame_length, each_frame);
        } else {
            each_frame();
            engine.tick(frame_length);
        }
    };
    // A returning player: the first race's language choice and tip are behind them.
    prefs().set_int("language_selected", 1);
    prefs().set_int("tip_once", 1);
    prefs().set_int("weapon_sel_1", 3);
    if (!engine.scenes().load(play.scene)) {
        state.SkipWithError("the scene did not load");
        return;
    }
    for (int i = 0; i < 3; ++i) step();
    if (play.start) play.start(engine);
    for (int i = 0; i < 6 * 60; ++i) step();  // the countdown, or a drive out of the start
    if (play.underway) play.underway(engine);

    using Clock = std::chrono::steady_clock;
    std::vector<double> ms;
    double draw_calls = 0, triangles = 0, view_pixels = 0, items_drawn = 0, items_culled = 0, window_passes = 0;
    double ui_full_blends = 0, ui_blended_windows = 0;
    const double cpu_before = process_cpu_ms();
    const double main_before = main_thread_cpu_ms();
    for (auto _ : state)
        for (int i = 0; i < 600; ++i) {
            const auto t = Clock::now();
            step();
            ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t).count());
            if (game) {
                const render::RenderStats& drawn = game->renderer().stats();
                draw_calls += drawn.draw_calls;
                triangles += drawn.triangles;
                view_pixels += double(drawn.view_pixels);
                items_drawn += drawn.items_drawn;
                items_culled += drawn.items_culled;
                window_passes += drawn.window_passes;
                ui_full_blends += game->ui().stats().full_window_blends;
                ui_blended_windows += game->ui().stats().blended_windows;
            }
        }
    state.counters["cpu_ms"] = (process_cpu_ms() - cpu_before) / double(ms.size());
    state.counters["main_cpu_ms"] = (main_thread_cpu_ms() - main_before) / double(ms.size());
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["p99_ms"] = ms[ms.size() * 99 / 100];
    if (game) {
        const double frames = double(ms.size());
        state.counters["draw_calls"] = draw_calls / frames;
        state.counters["triangles"] = triangles / frames;
        state.counters["view_pixels"] = view_pixels / frames;
        state.counters["items_drawn"] = items_drawn / frames;
        state.counters["items_culled"] = items_culled / frames;
        state.counters["window_passes"] = window_passes / frames;
        state.counters["ui_full_blends"] = ui_full_blends / frames;
        state.counters["ui_blended_windows"] = ui_blended_windows / frames;
    }
    // Where the last second went, phase by phase.
    const FramePhases::Second& second = frame_phases().last_second();
    for (int i = 0; i < frame_phase_count; ++i) {
        std::string name = std::string("ms_") + frame_phase_name(FramePhase(i));
        std::replace(name.begin(), name.end(), ' ', '_');
        state.counters[name] = second.ms[std::size_t(i)];
    }
}

void press(Engine& engine, const char* path) {
    if (GameObject* button = engine.find_any(path))
        if (auto* b = button->get_component<Button>()) b->click();
}

// Depth of field held on whatever the frames cost, to show what it costs.
const std::vector<std::string> depth_of_field_held_on = {"depth_of_field=on"};

void race_with_bot(benchmark::State& state, bool windowed, std::function<void(Engine&)> look = nullptr,
                   const char* scene = "1", std::vector<std::string> settings = {}) {
    GameManager::level_no = 20;
    const Play play{scene, [](Engine& engine) { press(engine, "Canvas/Start Panel/Start Button"); },
                    [look](Engine& engine) {
                        if (GameObject* car = find_player_car()) car->add_component<AutoDriver>();
                        if (look) look(engine);
                    },
                    nullptr, std::move(settings)};
    play_frames(state, windowed, play);
}

void city_drive(benchmark::State& state, const char* scene) {
    const Play play{scene, nullptr, nullptr, [](Engine& engine) {
                        engine.input().axes["Vertical"] = 1.f;
                        engine.input().axes["Horizontal"] = 0.2f;
                    }};
    play_frames(state, true, play);
}

void BM_LevelRaceFrameInWindow(benchmark::State& state) { race_with_bot(state, true); }
BENCHMARK(BM_LevelRaceFrameInWindow)->Iterations(1)->Unit(benchmark::kMillisecond);

// The same race through the depth-of-field pass, focused on the car ahead:
// as played (off once the frames cannot afford it) and held on.
void race_with_depth_of_field(benchmark::State& state, std::vector<std::string> settings) {
    race_with_bot(
        state, true,
        [](Engine& engine) {
            if (GameObject* camera = engine.find("Vehicle Camera/Main Camera"))
                camera->add_component<DepthOfField>()->focalLength = 8.f;
        },
        "1", std::move(settings));
}

void BM_LevelRaceFrameWithDepthOfField(benchmark::State& state) { race_with_depth_of_field(state, {}); }
BENCHMARK(BM_LevelRaceFrameWithDepthOfField)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_LevelRaceFrameWithDepthOfFieldHeldOn(benchmark::State& state) {
    race_with_depth_of_field(state, depth_of_field_held_on);
}
BENCHMARK(BM_LevelRaceFrameWithDepthOfFieldHeldOn)->Iterations(1)->Unit(benchmark::kMillisecond);

// The same race with the 3D scene drawn at half the width and height.
void BM_LevelRaceFrameAtHalfRenderScale(benchmark::State& state) {
    race_with_bot(state, true, [](Engine& engine) {
        engine.screen().render_width_scale = 0.5f;
        engine.screen().render_height_scale = 0.5f;
    });
}
BENCHMARK(BM_LevelRaceFrameAtHalfRenderScale)->Iterations(1)->Unit(benchmark::kMillisecond);

// The race lost: the results panel over the backdrop camera's blurred view.
void results_backdrop(benchmark::State& state, std::vector<std::string> settings) {
    race_with_bot(
        state, true,
        [](Engine& engine) {
            if (GameObject* gui = engine.find_with_tag("ingamegui")) engine.send_message(*gui, "game_lost_called");
        },
        "1", std::move(settings));
}

void BM_ResultsBackdropFrameInWindow(benchmark::State& state) { results_backdrop(state, {}); }
BENCHMARK(BM_ResultsBackdropFrameInWindow)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_ResultsBackdropFrameDepthOfFieldHeldOn(benchmark::State& state) {
    results_backdrop(state, depth_of_field_held_on);
}
BENCHMARK(BM_ResultsBackdropFrameDepthOfFieldHeldOn)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_ClassicRaceFrameInWindow(benchmark::State& state) { race_with_bot(state, true, nullptr, "classic_race"); }
BENCHMARK(BM_ClassicRaceFrameInWindow)->Iterations(1)->Unit(benchmark::kMillisecond);

// A returning player's main menu, the showroom lit behind it; the garage is
// the same stage under its orbit camera.
void menu(benchmark::State& state, const char* open, std::vector<std::string> settings = {}) {
    const Play play{"main_menu",
                    [open](Engine& engine) {
                        prefs().set_int("levels_unlocked", 6);
                        prefs().set_int("total_coins", 1240);
                        if (open) press(engine, open);
                    },
                    nullptr, nullptr, std::move(settings)};
    play_frames(state, true, play);
}

void BM_MainMenuFrameInWindow(benchmark::State& state) { menu(state, nullptr); }
BENCHMARK(BM_MainMenuFrameInWindow)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_GarageFrameInWindow(benchmark::State& state) { menu(state, "Canvas/Main Panel/City"); }
BENCHMARK(BM_GarageFrameInWindow)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_MainMenuFrameDepthOfFieldHeldOn(benchmark::State& state) { menu(state, nullptr, depth_of_field_held_on); }
BENCHMARK(BM_MainMenuFrameDepthOfFieldHeldOn)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_GarageFrameDepthOfFieldHeldOn(benchmark::State& state) {
    menu(state, "Canvas/Main Panel/City", depth_of_field_held_on);
}
BENCHMARK(BM_GarageFrameDepthOfFieldHeldOn)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_LevelRaceFrameHeadless(benchmark::State& state) { race_with_bot(state, false); }
BENCHMARK(BM_LevelRaceFrameHeadless)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_CareerCityFrameInWindow(benchmark::State& state) { city_drive(state, "2"); }
BENCHMARK(BM_CareerCityFrameInWindow)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_TaxiCityFrameInWindow(benchmark::State& state) { city_drive(state, "3"); }
BENCHMARK(BM_TaxiCityFrameInWindow)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
