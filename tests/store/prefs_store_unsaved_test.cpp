// Writes that do not reach the file say so: the value stays in memory, the
// write answers false with its reason, and the log has one line per kind of
// failure.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/log.hpp"
#include "platform/store/prefs_store.hpp"
#include "support/temp_dir.hpp"

namespace velkaro {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

TEST(PrefsStoreUnsaved, AStoreInMemoryByChoiceSavesEveryWrite) {
    PrefsStore s = PrefsStore::in_memory();
    EXPECT_TRUE(s.set_int("total_coins", 5));
    EXPECT_TRUE(s.last_write_error().empty());
}

TEST(PrefsStoreUnsaved, AStoreThatFellBackToMemorySaysEveryWriteIsUnsaved) {
    test::TempDir dir;
    const fs::path file = dir / "prefs.sqlite";
    fs::create_directories(file);  // a folder where the database belongs
    take_log_lines();
    PrefsStore s(file);
    EXPECT_EQ(take_log_lines().size(), 1u);  // said once, when opening
    EXPECT_FALSE(s.set_int("total_coins", 5));
    EXPECT_FALSE(s.set_string("which_country", "Chile"));
    EXPECT_THAT(s.last_write_error(), HasSubstr("in memory"));
    EXPECT_THAT(s.last_write_error(), HasSubstr(file.string()));
    EXPECT_EQ(s.get_int("total_coins"), 5);  // the game goes on with it
    EXPECT_TRUE(take_log_lines().empty());
}

// Fills a store under a file size limit (standing in for a full disk) and
// exits 0 when some writes were saved, the rest refused with their reason and
// one log line, and every value kept in memory.
[[noreturn]] void fill_the_disk(const fs::path& file) {
    std::signal(SIGXFSZ, SIG_IGN);
    log_to_stderr(false);
    PrefsStore s(file);
    take_log_lines();
    const rlimit limit{256 * 1024, 256 * 1024};
    setrlimit(RLIMIT_FSIZE, &limit);
    const std::string big(4096, 'x');
    int saved = 0;
    int unsaved = 0;
    for (int i = 0; i < 300; ++i) (s.set_string("entry_" + std::to_string(i), big) ? saved : unsaved)++;
    const auto lines = take_log_lines();
    const bool kept = s.get_string("entry_299") == big;
    std::fprintf(stderr, "saved %d unsaved %d lines %zu kept %d error %s\n", saved, unsaved, lines.size(), kept,
                 s.last_write_error().c_str());
    const bool right = unsaved > 0 && saved > 0 && lines.size() == 1 && kept &&
                       s.last_write_error().find("entry_299") != std::string::npos;
    std::exit(right ? 0 : 1);
}

// In a child process, so the limit and its signal end with it.
TEST(PrefsStoreUnsaved, AFullDiskFailsEachWriteAndLogsOnce) {
    test::TempDir dir;
    EXPECT_EXIT(fill_the_disk(dir / "prefs.sqlite"), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace velkaro
