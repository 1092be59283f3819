// Without a display the windowed game says so in one line and gives up
// with its own exit code, so the player knows to run headless.
#include <cstdlib>

#include <gtest/gtest.h>

#include "window_support.hpp"

namespace velkaro::window_test {
namespace {

TEST(NoDisplayDeathTest, RunSaysUseHeadlessAndReturnsThree) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    TempFolder runtime;
    EXPECT_EXIT(
        {
            unsetenv("DISPLAY");
            unsetenv("WAYLAND_DISPLAY");
            unsetenv("SDL_VIDEODRIVER");
            // A runtime folder without a display socket, so the display
            // libraries look and find nothing without complaining.
            setenv("XDG_RUNTIME_DIR", runtime.path().c_str(), 1);
            auto engine = fixture_engine();
            std::exit(render::WindowedGame::run(*engine, {}));
        },
        ::testing::ExitedWithCode(render::WindowedGame::no_display), "^velkaro: no display; use --headless\n$");
}

}  // namespace
}  // namespace velkaro::window_test
