// The player's small settings files: "key = value" lines read with their
// spaces trimmed, notes and blank lines left out, a bad line told once and
// skipped; written whole, so a crash midway keeps the old file.
#include <gtest/gtest.h>

#include <fstream>

#include "engine_test_support.hpp"
#include "platform/key_value_file.hpp"
#include "platform/log.hpp"
#include "support/temp_dir.hpp"

namespace velkaro {
namespace {

TEST(KeyValueFile, ReadsEntriesAndTellsTheLineThatIsNone) {
    test::TempDir dir;
    const auto file = dir / "settings.conf";
    std::ofstream(file) << "# the player's settings\n\nfullscreen = true\n  vsync=false  \nnothing here\n"
                           "= no key\nframe_cap = 60 = 70\n";
    test::LogCapture log;
    const KeyValues entries = read_key_values(file);
    EXPECT_EQ(entries, (KeyValues{{"fullscreen", "true"}, {"vsync", "false"}, {"frame_cap", "60 = 70"}}));
    const auto lines = log.take();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], file.string() + ":5: expected key = value, got \"nothing here\"; the line is left out");
    EXPECT_EQ(lines[1], file.string() + ":6: expected key = value, got \"= no key\"; the line is left out");
}

TEST(KeyValueFile, AMissingFileHasNoEntries) {
    test::TempDir dir;
    EXPECT_TRUE(read_key_values(dir / "none.conf").empty());
}

TEST(KeyValueFile, WritesWhatReadsBackAndLeavesNothingBeside) {
    test::TempDir dir;
    const auto file = dir / "window.conf";
    std::ofstream(file) << "old = entry\n";
    const KeyValues entries{{"x", "-20"}, {"width", "1280"}, {"fullscreen", "false"}};
    ASSERT_TRUE(write_key_values(file, entries));
    EXPECT_EQ(read_key_values(file), entries);
    EXPECT_FALSE(std::filesystem::exists(dir / "window.conf.new"));
}

TEST(KeyValueFile, AFileThatCannotBeWrittenIsTold) {
    test::TempDir dir;
    test::LogCapture log;
    EXPECT_FALSE(write_key_values(dir / "missing" / "window.conf", {{"x", "1"}}));
    EXPECT_EQ(log.take().size(), 1u);
}

}  // namespace
}  // namespace velkaro
