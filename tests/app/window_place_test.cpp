// The player's window on a large screen: two thirds of it the first time, then
// the size and place the player left, under a virtual display of its own.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "support/temp_dir.hpp"

namespace velkaro {
namespace {

// Gives the script's exit status, or -1 when it was ended by a signal or could not be started.
int shell(const std::string& script) {
    const int status = std::system(script.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::map<std::string, std::string> entries_of(const std::filesystem::path& file) {
    std::map<std::string, std::string> entries;
    std::ifstream in(file);
    // Reads "key = value" as three words parted by spaces. A missing file gives an empty map, and
    // a key written twice keeps its last value.
    for (std::string key, eq, value; in >> key >> eq >> value;) entries[key] = value;
    return entries;
}

class WindowPlace : public ::testing::Test {
protected:
    void SetUp() override {
        if (shell("command -v xvfb-run >/dev/null") != 0) GTEST_SKIP() << "xvfb-run is missing (package xvfb)";
    }
    // The player's run on a 4K screen, closed by the system (as a logout
    // does) once its window is open; the window file it leaves.
    std::map<std::string, std::string> play_and_close(const std::string& options = "") {
        const auto store = dir / "store";
        const auto script = dir / "play.sh";
        // The unnamed stream closes at the end of this statement, so the script is on disk before
        // sh reads it. The script waits for the log to say the window is open before it sends
        // TERM, and its last command, wait, passes on the game's own exit status. The country
        // lookup is pointed at this machine.
        std::ofstream(script) << "'" << VELKARO_BINARY << "' --data-dir '" << store.string()
                              << "' --scene test_track --set country_lookup_url=http://127.0.0.1:9 " << options
                              << " &\npid=$!\nuntil grep -q '^.* window: open' '" << (store / "velkaro.log").string()
                              << "' 2>/dev/null; do sleep 0.1; done\nsleep 0.5\nkill -TERM $pid\nwait $pid\n";
        // A status of 0 means the game ended in good order on TERM. The -a lets xvfb-run choose a
        // free display number.
        const int status =
            shell("xvfb-run -a -s '-screen 0 3840x2160x24' sh '" + script.string() + "' >/dev/null 2>&1");
        EXPECT_EQ(status, 0);
        return entries_of(store / "window.conf");
    }
    test::TempDir dir;
};

TEST_F(WindowPlace, FirstTwoThirdsOfTheScreenThenWhereThePlayerLeftIt) {
    auto left = play_and_close();
    // Two thirds of 3840 x 2160 is 2560 x 1440. Centred, that leaves (3840 - 2560) / 2 = 640 at
    // the left and (2160 - 1440) / 2 = 360 at the top.
    EXPECT_EQ(left["width"], "2560");
    EXPECT_EQ(left["height"], "1440");
    EXPECT_EQ(left["x"], "640");
    EXPECT_EQ(left["y"], "360");
    EXPECT_EQ(left["fullscreen"], "false");

    // Replaces the whole file as if the player had moved and sized the window; it has no
    // fullscreen entry, and the next run must keep all four numbers.
    std::ofstream(dir / "store" / "window.conf") << "x = 100\ny = 80\nwidth = 1000\nheight = 600\n";
    left = play_and_close();
    EXPECT_EQ(left["width"], "1000");
    EXPECT_EQ(left["height"], "600");
    EXPECT_EQ(left["x"], "100");
    EXPECT_EQ(left["y"], "80");

    // These runs share one store, so each starts from what the last one left; the options
    // --fullscreen and --windowed override it and are themselves remembered.
    left = play_and_close("--fullscreen");
    EXPECT_EQ(left["fullscreen"], "true");
    EXPECT_EQ(left["width"], "1000") << "the window's own size is kept for leaving the full screen";
    left = play_and_close();
    EXPECT_EQ(left["fullscreen"], "true") << "left on the full screen, it opens there again";
    left = play_and_close("--windowed");
    EXPECT_EQ(left["fullscreen"], "false");
}

TEST_F(WindowPlace, APlaceOffEveryScreenGivesTheFirstPlaceAgain) {
    std::filesystem::create_directories(dir / "store");
    // The corner at 9000, 5000 lies outside the 3840 x 2160 screen. The saved size is dropped
    // along with the place: the width is 2560 again, not 1000.
    std::ofstream(dir / "store" / "window.conf") << "x = 9000\ny = 5000\nwidth = 1000\nheight = 600\n";
    auto left = play_and_close();
    EXPECT_EQ(left["width"], "2560");
    EXPECT_EQ(left["x"], "640");
}

}  // namespace
}  // namespace velkaro
