// The player's `make play` on a machine with no display: the game plays a
// race on its own, tells the terminal each lap and the result, and ends well;
// what the sound libraries print without a sound card stays in the log.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace velkaro {
namespace {

struct Played {
    int status = -1;
    std::string out, err, log;
};

std::string read_file(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

Played play_without_display() {
    const auto folder = std::filesystem::temp_directory_path() / ("velkaro-no-display-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "runtime");
    // No display and a runtime folder with no display socket in it.
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR='" +
                                (folder / "runtime").string() + "' '" + VELKARO_BINARY + "' --data-dir '" +
                                (folder / "store").string() + "' 2>'" + (folder / "err").string() + "'";
    Played run;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, pipe)) run.out += buffer;
        const int status = ::pclose(pipe);
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    run.err = read_file(folder / "err");
    run.log = read_file(folder / "store" / "velkaro.log");
    std::filesystem::remove_all(folder);
    return run;
}

TEST(PlayWithoutDisplay, PlaysARaceHeadlessPrintsEachLapAndTheResultAndEndsWell) {
    const Played run = play_without_display();
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("lap 1 of 1"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("result: "), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("lap 2 of 1"), std::string::npos) << "a lap beyond the race's own: " << run.out;
    EXPECT_EQ(run.err.find("use --headless"), std::string::npos) << run.err;
    for (const char* chatter : {"ALSA lib", "AL lib", "XDG_RUNTIME_DIR"})
        EXPECT_EQ(run.err.find(chatter), std::string::npos) << "on the terminal: " << run.err;
    EXPECT_NE(run.log.find("window: no display"), std::string::npos) << "the reason is in the log";
}

}  // namespace
}  // namespace velkaro
