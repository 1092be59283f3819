// The player's window: about two thirds of the screen the first time, the
// full screen on F11 and Alt+Enter (covering the whole screen), and the
// game told when the player turns away, with no frame drawn until they return.
#include <gtest/gtest.h>

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/engine.hpp"
#include "platform/render/window.hpp"
#include "platform/render/windowed_game.hpp"
#include "support/own_display.hpp"
#include "window_support.hpp"

namespace velkaro::render {
namespace {

TEST(WindowFirstPlace, TwoThirdsOfTheScreenInItsMiddle) {
    struct Case {
        WindowPlace screen, expected;
    };
    // Both sides are two thirds of the screen, rounded down, and the width is then held to 16:9 of
    // the height. With the top panel the height is 698 and the width 698 x 16 / 9 = 1240. The
    // place adds the screen's own corner: 32 + (1048 - 698) / 2 = 207. The 1280 x 1024 screen is
    // narrower than 16:9, so its 853 x 682 stays as it is. On 800 x 600 the width would be 533 and
    // is raised to 640, while the height stays 400.
    const Case cases[] = {
        {{0, 0, 3840, 2160}, {640, 360, 2560, 1440}},    // 4K
        {{0, 0, 1920, 1080}, {320, 180, 1280, 720}},     // full HD
        {{0, 32, 1920, 1048}, {340, 207, 1240, 698}},    // less a top panel
        {{0, 0, 3440, 1440}, {867, 240, 1706, 960}},     // ultrawide: kept to 16:9
        {{1920, 0, 1280, 1024}, {2133, 171, 853, 682}},  // a second screen on the right
        {{0, 0, 800, 600}, {80, 100, 640, 400}},         // small: never under 640 across
    };
    for (const Case& c : cases) {
        const WindowPlace got = Window::first_place(c.screen);
        SCOPED_TRACE(std::to_string(c.screen.width) + "x" + std::to_string(c.screen.height));
        EXPECT_EQ(got.width, c.expected.width);
        EXPECT_EQ(got.height, c.expected.height);
        EXPECT_EQ(got.x, c.expected.x);
        EXPECT_EQ(got.y, c.expected.y);
    }
}

SDL_Event key(SDL_EventType type, SDL_Keycode code, Uint16 mod, SDL_Window* window) {
    SDL_Event e{};
    e.type = type;
    // The event names its window and carries its modifiers itself, so Alt+Enter can be sent
    // without an Alt key being held.
    e.key.windowID = SDL_GetWindowID(window);
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = code;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(code);
    e.key.keysym.mod = mod;
    return e;
}

void press(Window& window, SDL_Keycode code, Uint16 mod = KMOD_NONE) {
    SDL_Event down = key(SDL_KEYDOWN, code, mod, window.sdl_window());
    SDL_Event up = key(SDL_KEYUP, code, mod, window.sdl_window());
    // SDL copies the event into its queue, so these locals may go out of scope. Nothing happens
    // until the window next polls its events.
    SDL_PushEvent(&down);
    SDL_PushEvent(&up);
}

SDL_Event window_event(SDL_WindowEventID id, SDL_Window* window) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = SDL_GetWindowID(window);
    e.window.event = Uint8(id);
    return e;
}

// Events until the window's size settles (the X server answers in its time).
glm::ivec2 settled_size(Window& window) {
    // The size counts as settled after ten polls in a row without a change, at least 50 ms; a
    // change starts the count again. After 200 polls, about a second, the last size is returned as
    // it is. The polled events are thrown away, so a test must read those it cares about before
    // calling this.
    glm::ivec2 size = window.size();
    for (int i = 0, still = 0; i < 200 && still < 10; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        window.poll_events();
        still = window.size() == size ? still + 1 : 0;
        size = window.size();
    }
    return size;
}

TEST(WindowFullscreen, F11AndAltEnterCoverTheScreenAndGiveTheWindowBack) {
    WindowLayout layout;
    auto window = Window::open("fullscreen", layout);
    if (!window) GTEST_SKIP() << "no display; run under xvfb-run";
    SDL_Rect screen;
    ASSERT_EQ(SDL_GetDisplayBounds(0, &screen), 0);
    const glm::ivec2 first = settled_size(*window);
    EXPECT_LT(first.x, screen.w) << "the first window leaves room around it";
    // Two pixels of slack for rounding to whole pixels.
    EXPECT_NEAR(first.x, screen.w * 2 / 3, 2);
    EXPECT_FALSE(window->fullscreen());

    press(*window, SDLK_F11);
    const auto events = window->poll_events();
    for (const InputEvent& e : events)
        EXPECT_NE(e.kind, InputEventKind::key_down) << "the window's own key goes no further: " << e.name;
    // The state changes as soon as the key is polled, but the size follows only when the display
    // has answered, hence the wait for it below.
    EXPECT_TRUE(window->fullscreen());
    EXPECT_EQ(settled_size(*window), glm::ivec2(screen.w, screen.h)) << "the full screen is covered";
    EXPECT_EQ(window->drawable_size(), glm::ivec2(screen.w, screen.h)) << "drawn at the screen's own pixels";

    press(*window, SDLK_RETURN, KMOD_LALT);
    window->poll_events();
    EXPECT_FALSE(window->fullscreen());
    // Compared with the size measured before F11, so the window must remember it through the full
    // screen.
    EXPECT_EQ(settled_size(*window), first) << "the window comes back as it was";

    press(*window, SDLK_RETURN);  // Enter alone is the game's
    bool enter_reached_the_game = false;
    for (const InputEvent& e : window->poll_events())
        enter_reached_the_game = enter_reached_the_game || e.kind == InputEventKind::key_down;
    EXPECT_TRUE(enter_reached_the_game);
    EXPECT_FALSE(window->fullscreen());
}

TEST(WindowFullscreen, OpensOnTheFullScreenWhenAsked) {
    WindowLayout layout;
    layout.fullscreen = true;
    auto window = Window::open("fullscreen", layout);
    if (!window) GTEST_SKIP() << "no display; run under xvfb-run";
    SDL_Rect screen;
    ASSERT_EQ(SDL_GetDisplayBounds(0, &screen), 0);
    EXPECT_TRUE(window->fullscreen());
    EXPECT_EQ(settled_size(*window), glm::ivec2(screen.w, screen.h));
    // This window never had a windowed size to go back to, so the place has to be worked out
    // afresh.
    const WindowPlace back = window->windowed_place();
    EXPECT_LT(back.width, screen.w) << "leaving it gives a window of the first size";
}

// The game's frames while the player is away, counted by the game's own loop.
TEST(WindowBackground, NoFrameIsPlayedWhileThePlayerIsAway) {
    if (!test::on_own_display()) return test::rerun_on_own_display();
    auto engine = window_test::fixture_engine();
    WindowedOptions options;
    options.start_scene = "street";
    std::atomic<int> frames{0};
    // Starts at -1 so that a count that was never taken cannot pass for no frames. The counters
    // are atomic because the game's loop and the player thread both use them.
    std::atomic<int> frames_away{-1};
    std::atomic<bool> away{false};
    std::thread player;
    options.each_frame = [&] {
        ++frames;
        // Only the fifth frame starts the thread. Assigning to a thread that is still joinable
        // would end the program.
        if (frames != 5) return;
        // The hook runs where the game's GL context is current, which gives the window without
        // asking the game for it. The thread takes the pointer by value, as this local is gone
        // when the hook returns; what it takes by reference lives until the join.
        SDL_Window* window = SDL_GL_GetCurrentWindow();
        SDL_Event lost = window_event(SDL_WINDOWEVENT_FOCUS_LOST, window);
        SDL_PushEvent(&lost);
        // The player comes back after a while, then closes the window.
        player = std::thread([&, window] {
            // Time for the loop to take in the lost focus and finish the frame it is in, before
            // the counting starts.
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            const int before = frames;
            away = true;
            // Long enough to notice a loop that goes on: at 60 frames a second it would add about
            // 42.
            std::this_thread::sleep_for(std::chrono::milliseconds(700));
            frames_away = frames - before;
            SDL_Event gained = window_event(SDL_WINDOWEVENT_FOCUS_GAINED, window);
            SDL_PushEvent(&gained);
            // Time to play on before the quit arrives. Without it the total could stay near the
            // five frames played before the pause.
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        });
    };
    const int status = WindowedGame::run(*engine, options);
    // Joined before any skip or assertion, since those return from the test, and destroying a
    // joinable thread ends the program.
    if (player.joinable()) player.join();
    if (status == WindowedGame::no_display) GTEST_SKIP() << "no display; run under xvfb-run";
    ASSERT_EQ(status, WindowedGame::played);
    ASSERT_TRUE(away);
    EXPECT_EQ(frames_away, 0) << "frames played while away";
    EXPECT_GT(frames, 10) << "the game goes on once the player is back";
}

// On a display of its own: another test's window taking the focus would
// pause the loop it counts.
TEST(WindowFrameCap, NoMoreFramesThanThePlayersCap) {
    if (!test::on_own_display()) return test::rerun_on_own_display();
    auto engine = window_test::fixture_engine();
    WindowedOptions options;
    options.start_scene = "street";
    options.frame_cap = 10;
    std::atomic<int> frames{0};
    std::atomic<int> frames_counted{-1};
    std::atomic<double> seconds_counted{0.0};
    std::thread clock;
    options.each_frame = [&] {
        // Only the first frame starts the clock thread; the later ones are just counted.
        if (++frames != 1) return;
        clock = std::thread([&] {
            // Leaves the first frames after the start out of the count.
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            // A busy machine oversleeps: count against the time that really passed.
            const int before = frames;
            const auto start = std::chrono::steady_clock::now();
            std::this_thread::sleep_for(std::chrono::seconds(1));
            frames_counted = frames - before;
            seconds_counted = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        });
    };
    const int status = WindowedGame::run(*engine, options);
    if (clock.joinable()) clock.join();
    if (status == WindowedGame::no_display) GTEST_SKIP() << "no display; run under xvfb-run";
    ASSERT_EQ(status, WindowedGame::played);
    // A loop that stood still would keep to the cap too, so some frames must have been played.
    EXPECT_GT(frames_counted, 0);
    // The extra 1 is for a frame falling at each end of the measured time. Over 1.05 s the limit
    // is 11.5, so 11 frames pass and 12 do not.
    EXPECT_LE(frames_counted, 10.0 * seconds_counted + 1.0) << "a cap of 10 a second, over " << seconds_counted << " s";
}

}  // namespace
}  // namespace velkaro::render
