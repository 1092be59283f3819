// Tests of the window's focus need a display where no other test's window
// takes the focus from theirs: such a test runs itself again in a child
// process under a virtual display of its own.
//
//     if (!test::on_own_display()) return test::rerun_on_own_display();
#pragma once
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace velkaro::test {

inline bool on_own_display() { return std::getenv("VELKARO_OWN_DISPLAY") != nullptr; }

// The current test in a child on its own 1280 x 720 display: fails here with
// the child's output when it fails there.
inline void rerun_on_own_display() {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is missing (package xvfb)";
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string command = "xvfb-run -a -s '-screen 0 1280x720x24' env VELKARO_OWN_DISPLAY=1 /proc/" +
                                std::to_string(::getpid()) + "/exe --gtest_filter='" + test->test_suite_name() + "." +
                                test->name() + "' 2>&1";
    std::string out;
    int status = -1;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[1024];
        while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
        status = ::pclose(pipe);
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << out;
    EXPECT_NE(out.find("[  PASSED  ] 1 test."), std::string::npos) << "ran and passed there: " << out;
    EXPECT_EQ(out.find("[  SKIPPED ]"), std::string::npos) << out;
}

}  // namespace velkaro::test
