// The analytics file when things go wrong: a file that cannot be written is
// said once per kind of failure, the file is kept under its size cap, and the
// newest event is read back from the end of a large file.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "platform/log.hpp"
#include "platform/services/analytics.hpp"
#include "platform/store/prefs.hpp"
#include "platform/store/prefs_store.hpp"
#include "support/temp_dir.hpp"

namespace velkaro::test {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

class AnalyticsFile : public ::testing::Test {
protected:
    AnalyticsFile() {
        install_prefs(std::make_unique<PrefsStore>(PrefsStore::in_memory()));  // no consent answer yet
        take_log_lines();
    }
    ~AnalyticsFile() override { install_analytics(); }

    // `count` lines of another event, then one of `name` with `level`, straight into the file.
    void write_old_events(size_t count, const std::string& name = "", int level = 0) {
        std::ofstream out(file, std::ios::app);
        for (size_t i = 0; i < count; ++i) out << R"({"event":"frame_rate","values":{"value":)" << i % 60 << "}}\n";
        if (!name.empty()) out << R"({"event":")" << name << R"(","values":{"level_number":)" << level << "}}\n";
    }

    TempDir dir;
    fs::path file = dir / "analytics.jsonl";
};

TEST_F(AnalyticsFile, AFileThatCannotBeWrittenIsSaidOnceAndTheEventsAreKept) {
    fs::create_directories(file);  // a folder where the file belongs
    install_analytics(file);
    for (int level = 1; level <= 50; ++level) analytics().custom_event("Level_Start", {{"level_number", level}});
    const auto lines = take_log_lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_THAT(lines[0], HasSubstr(file.string()));
    EXPECT_THAT(lines[0], HasSubstr("kept in memory"));
    EXPECT_EQ(analytics().lines().size(), 50u);
    EXPECT_EQ(analytics().last_event("Level_Start"), R"({"event":"Level_Start","values":{"level_number":50}})");
}

// At the cap the file so far becomes the older file and a fresh one starts:
// the disk holds at most two files' worth, and the newest events are kept.
TEST_F(AnalyticsFile, AFullFileIsMovedAsideAndAFreshOneStarts) {
    const std::string start = R"({"event":"pad","values":{"text":")", end = "\"}}\n";
    std::ofstream(file) << start << std::string(AnalyticsService::max_file_bytes - 20 - start.size() - end.size(), 'x')
                        << end;
    const auto full = fs::file_size(file);
    ASSERT_EQ(full, AnalyticsService::max_file_bytes - 20);
    install_analytics(file);
    analytics().custom_event("Level_Start", {{"level_number", 4}});
    EXPECT_EQ(fs::file_size(fs::path(file.string() + ".old")), full);
    EXPECT_EQ(analytics().file_lines(),
              std::vector<std::string>{R"({"event":"Level_Start","values":{"level_number":4}})"});
    for (int i = 0; i < 30000; ++i) analytics().custom_event("frame_rate", {{"value", 60}});
    EXPECT_LE(fs::file_size(file), AnalyticsService::max_file_bytes);
    EXPECT_LE(fs::file_size(fs::path(file.string() + ".old")), AnalyticsService::max_file_bytes);
    EXPECT_TRUE(take_log_lines().empty());
}

// The newest line of an event, wherever it lies in a large file (one left by
// an older game, past the cap), across the chunks it is read in.
TEST_F(AnalyticsFile, TheNewestEventIsReadBackFromTheEndOfALargeFile) {
    write_old_events(10, "Level_Start", 1);
    write_old_events(200000, "Level_Start", 2);
    write_old_events(1637);  // the event's line straddles a chunk's edge somewhere along here
    ASSERT_GT(fs::file_size(file), 4 * AnalyticsService::max_file_bytes);
    install_analytics(file);
    EXPECT_EQ(analytics().last_event("Level_Start"), R"({"event":"Level_Start","values":{"level_number":2}})");
    EXPECT_EQ(analytics().last_event("Level_Complete"), std::nullopt);
    EXPECT_EQ(analytics().last_event("frame_rate"), R"({"event":"frame_rate","values":{"value":16}})");

    std::ofstream(file, std::ios::trunc) << R"({"event":"Level_Start","values":{"level_number":9}})";  // no newline
    EXPECT_EQ(analytics().last_event("Level_Start"), R"({"event":"Level_Start","values":{"level_number":9}})");
    analytics().custom_event("Level_Start", {{"level_number", 10}});
    EXPECT_EQ(analytics().last_event("Level_Start"), R"({"event":"Level_Start","values":{"level_number":10}})")
        << "this run's events are the newest";
}

}  // namespace
}  // namespace velkaro::test
