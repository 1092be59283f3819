// The window itself: its size, the screen saver, and how SDL events reach
// the engine.
#include <cstdlib>
#include <set>

#include <sched.h>

#include <SDL.h>
#include <gtest/gtest.h>
#include <imgui.h>

#include "platform/log.hpp"
#include "platform/render/rasteriser_threads.hpp"
#include "render_harness.hpp"

namespace velkaro::render::testing {
namespace {

// Checks the window against SDL itself and against the process around it. The event tests push
// hand-made SDL events into SDL's queue, let the window translate them through poll_events and
// compare the engine's plain events with what went in. They empty the queue first, because events
// left from opening the window would mix with theirs. Other tests look at state shared by the
// whole process: the one window allowed at a time, the log lines, and the cores each rasteriser
// thread may run on.
TEST(Window, OpensAtTheDefaultSizeWithTheScreenSaverHeldOff) {
    VELKARO_NEED_RENDERER(h);
    EXPECT_EQ(h->window->size(), glm::ivec2(1280, 720));
    EXPECT_EQ(h->window->drawable_size(), glm::ivec2(1280, 720));
    EXPECT_FALSE(SDL_IsScreenSaverEnabled());
    EXPECT_TRUE(SDL_GetWindowFlags(h->window->sdl_window()) & SDL_WINDOW_RESIZABLE);
}

// Takes a kernel thread id, where 0 means the calling thread. If the query fails, for instance
// because the thread has ended, the list is empty, and the caller's check for exactly one core
// then fails.
std::vector<int> cores_of(int thread) {
    cpu_set_t set;
    std::vector<int> cores;
    if (sched_getaffinity(thread, sizeof set, &set) != 0) return cores;
    for (int c = 0; c < CPU_SETSIZE; ++c)
        if (CPU_ISSET(c, &set)) cores.push_back(c);
    return cores;
}

TEST(Window, SoftwareRasteriserThreadsStandOneToACore) {
    VELKARO_NEED_RENDERER(h);
    const std::vector<int> threads = rasteriser_threads();
    if (threads.empty()) GTEST_SKIP() << "not drawn by the software rasteriser";
    // The calling thread's own cores stand for what the process may use, which can be fewer than
    // the machine has.
    const size_t allowed = cores_of(0).size();
    if (allowed < 2) GTEST_SKIP() << "one core: nothing to spread";
    std::set<int> used;
    for (int thread : threads) {
        const std::vector<int> cores = cores_of(thread);
        ASSERT_EQ(cores.size(), 1u) << "thread " << thread;
        used.insert(cores[0]);
    }
    // The set drops repeated cores, so its size tells how far the threads are spread: 4 threads on
    // 8 cores must use 4 different ones, and 8 threads on 4 cores must use all 4.
    EXPECT_EQ(used.size(), std::min(threads.size(), allowed));
}

TEST(Window, OnlyOneWindowAtATime) {
    VELKARO_NEED_RENDERER(h);
    // Lines logged while the harness started would otherwise be counted with the refusal.
    take_log_lines();
    EXPECT_EQ(Window::open("second"), nullptr);
    EXPECT_EQ(take_log_lines().size(), 1u);
}

// Run in a fresh process each, so no window of this one is in the way.
TEST(WindowDeathTest, WithoutADisplayOpeningFailsWithOneReason) {
    // In this style the test program is started anew for the child instead of only being forked,
    // so the child inherits no open window or SDL state.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The empty string stands for leaving the variable unset, so SDL picks a driver itself; "x11"
    // forces one that needs a display. The environment is changed in the child only, so the other
    // tests keep theirs.
    for (const char* driver : {"", "x11"}) {
        SCOPED_TRACE(std::string("SDL_VIDEODRIVER=") + driver);
        EXPECT_EXIT(
            {
                unsetenv("DISPLAY");
                unsetenv("WAYLAND_DISPLAY");
                if (*driver) setenv("SDL_VIDEODRIVER", driver, 1);
                else unsetenv("SDL_VIDEODRIVER");
                log_to_stderr(false);
                take_log_lines();
                const bool refused = Window::open("nowhere") == nullptr;
                const auto lines = take_log_lines();
                const bool one_reason = lines.size() == 1 && lines[0].find("no display") != std::string::npos;
                std::exit(refused && one_reason ? 0 : 1);
            },
            ::testing::ExitedWithCode(0), "");
    }
}

// Drains what the window has queued, keeping the kinds of interest.
std::vector<InputEvent> events_of(Window& window, InputEventKind kind) {
    std::vector<InputEvent> kept;
    // Events of other kinds are thrown away, not put back, so each test pushes an event and
    // collects its kind before pushing the next.
    for (InputEvent& e : window.poll_events())
        if (e.kind == kind) kept.push_back(std::move(e));
    return kept;
}

TEST(Window, SdlEventsArriveAsPlainEvents) {
    VELKARO_NEED_RENDERER(h);
    h->window->poll_events();
    // Window events carry the id of the window they belong to, so the made-up ones are given this
    // one's.
    const Uint32 id = SDL_GetWindowID(h->window->sdl_window());

    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.windowID = id;
    key.key.keysym.sym = SDLK_a;  // what an AZERTY keyboard prints on the key where Q sits
    key.key.keysym.scancode = SDL_SCANCODE_Q;
    key.key.repeat = 1;
    SDL_PushEvent(&key);
    auto keys = events_of(*h->window, InputEventKind::key_down);
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys[0].code, int(SDL_SCANCODE_Q));
    EXPECT_EQ(keys[0].name, "Q") << "keys go by where they sit, whatever the layout prints";
    EXPECT_TRUE(keys[0].repeat);

    // SDL counts left, middle, right as 1, 2, 3, while the engine has left 0, right 1, middle 2.
    // The order changes too, so subtracting one would not do.
    struct ButtonCase {
        Uint8 sdl_button;
        int button;
    };
    for (ButtonCase c :
         {ButtonCase{SDL_BUTTON_LEFT, 0}, ButtonCase{SDL_BUTTON_RIGHT, 1}, ButtonCase{SDL_BUTTON_MIDDLE, 2}}) {
        SDL_Event press{};
        press.type = SDL_MOUSEBUTTONDOWN;
        press.button.windowID = id;
        press.button.button = c.sdl_button;
        press.button.x = 40;
        press.button.y = 30;
        SDL_PushEvent(&press);
        auto presses = events_of(*h->window, InputEventKind::pointer_down);
        ASSERT_EQ(presses.size(), 1u);
        EXPECT_EQ(presses[0].button, c.button);
        EXPECT_EQ(presses[0].position, glm::vec2(40, 30));
    }

    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.windowID = id;
    // Position and movement get unrelated values, so a mix-up of the two would show.
    motion.motion.x = 100;
    motion.motion.y = 50;
    motion.motion.xrel = 5;
    motion.motion.yrel = -3;
    SDL_PushEvent(&motion);
    auto moves = events_of(*h->window, InputEventKind::pointer_move);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].position, glm::vec2(100, 50));
    EXPECT_EQ(moves[0].delta, glm::vec2(5, -3));

    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.windowID = id;
    // SDL gives the wheel both as whole steps and as a fraction; both are filled in, as in a real
    // event.
    wheel.wheel.y = 1;
    wheel.wheel.preciseY = 1.f;
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    SDL_PushEvent(&wheel);
    auto wheels = events_of(*h->window, InputEventKind::wheel);
    ASSERT_EQ(wheels.size(), 1u);
    EXPECT_EQ(wheels[0].delta, glm::vec2(0, -1));  // a flipped wheel still reads "up is positive"

    SDL_Event resized{};
    resized.type = SDL_WINDOWEVENT;
    resized.window.windowID = id;
    resized.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    resized.window.data1 = 800;
    resized.window.data2 = 600;
    SDL_PushEvent(&resized);
    auto sizes = events_of(*h->window, InputEventKind::window_resized);
    ASSERT_EQ(sizes.size(), 1u);
    EXPECT_EQ(sizes[0].size, glm::ivec2(800, 600));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_EQ(events_of(*h->window, InputEventKind::quit).size(), 1u);
}

TEST(Window, ControllerEventsCarryTheirControllerAndValue) {
    VELKARO_NEED_RENDERER(h);
    h->window->poll_events();
    SDL_Event axis{};
    axis.type = SDL_CONTROLLERAXISMOTION;
    // No controller with this id was opened; axis and button events are still passed on with the
    // id they carry.
    axis.caxis.which = 7;
    axis.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
    // The lowest 16-bit value must give exactly -1. Dividing by 32767, the highest, would give
    // about -1.00003, which the comparison rejects.
    axis.caxis.value = -32768;
    SDL_PushEvent(&axis);
    auto axes = events_of(*h->window, InputEventKind::controller_axis);
    ASSERT_EQ(axes.size(), 1u);
    EXPECT_EQ(axes[0].controller, 7);
    EXPECT_EQ(axes[0].name, "leftx");
    EXPECT_FLOAT_EQ(axes[0].value, -1.f);

    SDL_Event button{};
    button.type = SDL_CONTROLLERBUTTONDOWN;
    button.cbutton.which = 7;
    button.cbutton.button = SDL_CONTROLLER_BUTTON_A;
    SDL_PushEvent(&button);
    auto buttons = events_of(*h->window, InputEventKind::controller_button_down);
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(buttons[0].name, "a");

    // Removing a controller that was never opened reports nothing.
    SDL_Event removed{};
    removed.type = SDL_CONTROLLERDEVICEREMOVED;
    removed.cdevice.which = 7;
    SDL_PushEvent(&removed);
    EXPECT_TRUE(events_of(*h->window, InputEventKind::controller_removed).empty());
}

TEST(Window, InterfaceLayerSeesTheEventsToo) {
    VELKARO_NEED_RENDERER(h);
    h->window->poll_events();
    h->ui->begin_ui_frame();  // settles what the last frame left
    h->ui->end_ui_frame();
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.windowID = SDL_GetWindowID(h->window->sdl_window());
    wheel.wheel.y = 2;
    wheel.wheel.preciseY = 2.f;
    SDL_PushEvent(&wheel);
    // This poll is also what hands the event to ImGui, so it has to come before the check below.
    EXPECT_EQ(events_of(*h->window, InputEventKind::wheel).size(), 1u);
    // Has to be read before another interface frame ends, as ImGui sets the wheel back to zero
    // there. The frame run at the start did the same for older movement, so what is found here
    // comes from this event.
    EXPECT_GT(ImGui::GetIO().MouseWheel, 0.f);
}

}  // namespace
}  // namespace velkaro::render::testing
