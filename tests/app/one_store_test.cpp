// Two copies of the game on one store: the second says so and leaves, and
// every reward the first one was told was kept is there afterwards.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/temp_dir.hpp"

namespace velkaro {
namespace {

int shell(const std::string& script) {
    const int status = std::system(script.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string read_file(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(OneStore, ASecondCopySaysSoAndLeavesAndNoRewardOfTheFirstIsLost) {
    test::TempDir dir;
    const std::string game =
        std::string("'") + VELKARO_BINARY + "' --headless --console --data-dir '" + (dir / "store").string() + "'";
    const auto first = dir / "first.out", second = dir / "second.out", second_err = dir / "second.err";
    // The first copy takes three rewards and stays until the second has tried.
    const std::string script =
        "(printf 'prefs set int total_coins 10\\n'; while [ ! -e '" + (dir / "tried").string() +
        "' ]; do sleep 0.05; done; printf 'prefs set int total_coins 25\\nprefs set int levels_unlocked 4\\n"
        "prefs get total_coins\\n') | " +
        game + " > '" + first.string() +
        "' &\n"
        "until grep -q '^ok' '" +
        first.string() +
        "' 2>/dev/null; do sleep 0.05; done\n"
        "printf 'prefs set int total_coins 99999\\n' | " +
        game + " > '" + second.string() + "' 2> '" + second_err.string() + "'\necho $? > '" + (dir / "tried").string() +
        "'\nwait\n";
    ASSERT_EQ(shell(script), 0);

    EXPECT_EQ(read_file(dir / "tried"), "4\n") << "the second copy's exit status";
    EXPECT_NE(read_file(second_err).find("another copy of the game is playing on the store in"), std::string::npos)
        << read_file(second_err);
    EXPECT_EQ(read_file(second), "") << "the second copy answered nothing";
    EXPECT_NE(read_file(first).find("\n25\n"), std::string::npos) << read_file(first);

    // Once the first has ended, the store holds what it was told.
    const auto after = dir / "after.out";
    ASSERT_EQ(shell("printf 'prefs get total_coins\\nprefs get levels_unlocked\\n' | " + game + " > '" +
                    after.string() + "'"),
              0);
    EXPECT_EQ(read_file(after), "25\n4\n");
}

}  // namespace
}  // namespace velkaro
