// What the game costs while the player is away: the processor time of the
// whole process (every thread, the software rasteriser's included) per second,
// with the window in front and then with its focus lost. Needs a display
// (run under xvfb-run).
#include <sys/resource.h>

#include <benchmark/benchmark.h>

#include <SDL.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/collision/physics_system.hpp"
#include "platform/engine.hpp"
#include "platform/render/windowed_game.hpp"
#include "platform/scene_manager.hpp"
#include "platform/settings.hpp"

namespace {

using namespace velkaro;
using Clock = std::chrono::steady_clock;

// Adds user and system time, so the sum can grow faster than the wall clock: two threads busy for
// one second add about 2. Only the difference between two calls is of use.
double process_seconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// SDL copies the event into its queue, so the local may go out of scope, and the push may come
// from a thread other than the game's.
void push_window_event(SDL_Window* window, SDL_WindowEventID id) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = SDL_GetWindowID(window);
    e.window.event = Uint8(id);
    SDL_PushEvent(&e);
}

// Cores busy on average over `seconds` of wall time.
double cores_over(double seconds) {
    // The calling thread sleeps through the interval and adds almost nothing itself. 3 s of
    // processor time over 2 s of wall time gives 1.5.
    const double before = process_seconds();
    const auto start = Clock::now();
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    // Divides by the measured time, since a sleep may run longer than asked.
    return (process_seconds() - before) / std::chrono::duration<double>(Clock::now() - start).count();
}

void BM_TestTrackInFrontAndAway(benchmark::State& state) {
    const auto data = std::filesystem::path(VELKARO_SOURCE_DIR) / "data";
    for (auto _ : state) {
        Engine engine(data);
        engine.settings().load(data / "settings.json");
        engine.scenes().scan(data / "scenes");
        PhysicsSystem physics(engine);
        render::WindowedOptions options;
        options.start_scene = "test_track";
        // Written by the player thread and read only after it is joined, so they need no lock.
        double in_front = 0, away = 0;
        std::thread player;
        bool started = false;
        options.each_frame = [&] {
            // Later calls return here; a second assignment to the running thread would end the
            // program.
            if (started) return;
            started = true;
            // SDL keeps the current GL window per thread, so it is looked up here and handed to
            // the new thread by value.
            SDL_Window* window = SDL_GL_GetCurrentWindow();
            player = std::thread([&, window] {
                std::this_thread::sleep_for(std::chrono::milliseconds(500));  // the scene settles
                in_front = cores_over(2.0);
                push_window_event(window, SDL_WINDOWEVENT_FOCUS_LOST);
                // Leaves time for the focus event to be taken from the queue before measuring.
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
                away = cores_over(2.0);
                SDL_Event quit{};
                quit.type = SDL_QUIT;
                SDL_PushEvent(&quit);
            });
        };
        const int status = render::WindowedGame::run(engine, options);
        // If the callback never ran there is no thread to join.
        if (player.joinable()) player.join();
        if (status != render::WindowedGame::played) {
            state.SkipWithError("no display (run under xvfb-run)");
            return;
        }
        state.counters["cores_in_front"] = in_front;
        state.counters["cores_away"] = away;
    }
}
// One pass sleeps 0.5 + 2 + 0.3 + 2 = 4.8 s, so it is not repeated.
BENCHMARK(BM_TestTrackInFrontAndAway)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
