// Writes that do not reach the file say so: the value stays in memory, the
// write answers false with its reason, and the log has one line per kind of
// failure.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <unistd.h>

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

// A store with the player's coins and level in it, closed.
void write_progress(const fs::path& file) {
    PrefsStore s(file);
    ASSERT_TRUE(s.set_int("total_coins", 1250));
    ASSERT_TRUE(s.set_int("levels_unlocked", 7));
    ASSERT_TRUE(s.set_string("which_country", "Chile"));
}

// Every write of a store that cannot be saved answers so, with the reason,
// and keeps the value for the run.
void expect_reads_but_never_saves(PrefsStore& s, const fs::path& file) {
    EXPECT_EQ(s.get_int("total_coins"), 1250) << "the player sees what the file holds";
    EXPECT_EQ(s.get_int("levels_unlocked"), 7);
    EXPECT_EQ(s.get_string("which_country"), "Chile");
    EXPECT_FALSE(s.set_int("total_coins", 1300));
    EXPECT_THAT(s.last_write_error(), HasSubstr("read-only"));
    EXPECT_THAT(s.last_write_error(), HasSubstr(file.string()));
    EXPECT_FALSE(s.set_string("which_country", "Peru"));
    EXPECT_EQ(s.get_int("total_coins"), 1300);
    EXPECT_TRUE(take_log_lines().empty()) << "said once, when opening";
}

// Something in the way of the journal (here a folder where it belongs) leaves
// the file readable but not writable: its progress is read, not hidden.
TEST(PrefsStoreUnsaved, AStoreWhoseJournalCannotBeMadeIsReadAndEveryWriteIsUnsaved) {
    test::TempDir dir;
    const fs::path file = dir / "prefs.sqlite";
    write_progress(file);
    ASSERT_FALSE(fs::exists(file.string() + "-wal"));
    fs::create_directories(file.string() + "-wal");
    take_log_lines();
    PrefsStore s(file);
    const auto lines = take_log_lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_THAT(lines[0], HasSubstr("read its 3 entries, nothing will be saved"));
    expect_reads_but_never_saves(s, file);
    EXPECT_FALSE(fs::exists(file.string() + ".damaged")) << "a readable store is not set aside";
}

TEST(PrefsStoreUnsaved, AReadOnlyStoreIsReadAndEveryWriteIsUnsaved) {
    if (geteuid() == 0) GTEST_SKIP() << "root writes a read-only file all the same";
    test::TempDir dir;
    const fs::path file = dir / "prefs.sqlite";
    write_progress(file);
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    take_log_lines();
    PrefsStore s(file);
    EXPECT_EQ(take_log_lines().size(), 1u);
    expect_reads_but_never_saves(s, file);
}

// An int past an int's range (written by hand, by another tool) is no figure
// the game can use: it reads as unset with a line, and stays in the file.
TEST(PrefsStoreUnsaved, AStoredIntPastAnIntsRangeReadsAsUnsetWithALine) {
    test::TempDir dir;
    const fs::path file = dir / "prefs.sqlite";
    write_progress(file);
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db,
                               "UPDATE prefs SET value = 1e300 WHERE key = 'total_coins';"
                               "UPDATE prefs SET value = 3000000000 WHERE key = 'levels_unlocked';",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
    }
    take_log_lines();
    PrefsStore s(file);
    const auto lines = take_log_lines();
    EXPECT_THAT(lines,
                ::testing::UnorderedElementsAre(HasSubstr("\"levels_unlocked\" holds 3000000000, not a whole number"),
                                                HasSubstr("\"total_coins\" holds 1.0e+300, not a whole number")));
    EXPECT_EQ(s.get_int("total_coins", -1), -1);
    EXPECT_FALSE(s.has_key("levels_unlocked"));
    EXPECT_EQ(s.get_string("which_country"), "Chile");
}

}  // namespace
}  // namespace velkaro
