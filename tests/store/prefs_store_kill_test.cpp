// A process killed with SIGKILL loses nothing that its store had set.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>

#include "platform/store/prefs_store.hpp"
#include "support/temp_dir.hpp"

namespace velkaro {
namespace {

// The child sets entry i of three kinds in turn and reports i on the pipe after each set.
[[noreturn]] void child_writes_forever(const std::filesystem::path& file, int report_fd) {
    PrefsStore s(file);
    for (std::uint32_t i = 0;; ++i) {
        const std::string key = "entry_" + std::to_string(i);
        switch (i % 3) {
            case 0: s.set_int(key, static_cast<int>(i) * 7); break;
            case 1: s.set_float(key, static_cast<float>(i) / 3.f); break;
            default: s.set_string(key, "value " + std::to_string(i)); break;
        }
        s.set_int("last", static_cast<int>(i));
        if (write(report_fd, &i, sizeof i) != sizeof i) _exit(3);
    }
}

// Reads one report; false at end of file or after the timeout.
bool read_report(int fd, std::uint32_t& out, int timeout_ms) {
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, timeout_ms) <= 0) return false;
    return read(fd, &out, sizeof out) == static_cast<ssize_t>(sizeof out);
}

TEST(PrefsStoreKill, AKilledProcessLosesNothingItHadSet) {
    test::TempDir dir;
    const auto file = dir / "prefs.sqlite";
    {
        PrefsStore before(file);  // an entry from an earlier run
        before.set_string("which_country", "Pakistan");
    }

    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(fds[0]);
        child_writes_forever(file, fds[1]);
    }
    close(fds[1]);

    std::uint32_t reported = 0;
    bool any = false;
    for (int n = 0; n < 300; ++n) {
        if (!read_report(fds[0], reported, 20000)) break;
        any = true;
    }
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child ended otherwise: " << status;
    // Reports still in the pipe were also written after their set returned.
    while (read_report(fds[0], reported, 0)) any = true;
    close(fds[0]);
    ASSERT_TRUE(any) << "the child reported no write";
    ASSERT_GE(reported, 299u);

    PrefsStore after(file);
    EXPECT_EQ(after.get_string("which_country"), "Pakistan");
    EXPECT_GE(after.get_int("last", -1), static_cast<int>(reported));
    for (std::uint32_t i = 0; i <= reported; ++i) {
        const std::string key = "entry_" + std::to_string(i);
        SCOPED_TRACE(key);
        ASSERT_TRUE(after.has_key(key));
        switch (i % 3) {
            case 0: ASSERT_EQ(after.get_int(key, -1), static_cast<int>(i) * 7); break;
            case 1: ASSERT_EQ(after.get_float(key, -1.f), static_cast<float>(i) / 3.f); break;
            default: ASSERT_EQ(after.get_string(key), "value " + std::to_string(i)); break;
        }
    }
}

}  // namespace
}  // namespace velkaro
