// The log file: every line with its time stamp, kept under its size by moving
// the full file aside, and the outside services' lines kept off the terminal.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/log.hpp"
#include "support/temp_dir.hpp"

namespace velkaro {
namespace {

// Reads the lines without their line ends. A file that cannot be opened gives an empty list, so
// callers check the size before they look at a line.
std::vector<std::string> lines_of(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// What one call writes to stderr while it runs.
template <class Body>
std::string stderr_of(const test::TempDir& dir, Body body) {
    const auto file = dir / "stderr";
    // Text still buffered from before must go out to the real stderr now, or it would land in the
    // file and count as the body's.
    std::fflush(stderr);
    // The copy keeps the real stderr reachable while descriptor 2 points at the file, and is what
    // puts it back afterwards.
    const int saved = ::dup(STDERR_FILENO);
    FILE* out = std::fopen(file.c_str(), "w");
    ::dup2(::fileno(out), STDERR_FILENO);
    body();
    // The body's buffered text has to be written while descriptor 2 still leads to the file. After
    // the switch back it would go to the terminal and be missing from the result.
    std::fflush(stderr);
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
    std::fclose(out);
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The log's targets and kept lines are shared by the whole process, so each test must put them
// back. TearDown runs before the members are destroyed, which means the log has been given an
// empty path before its temporary folder goes.
class LogFile : public ::testing::Test {
protected:
    void TearDown() override {
        log_to_file({});
        log_to_stderr(true);
        take_log_lines();
    }
    test::TempDir dir;
};

TEST_F(LogFile, EachLineInTheFileCarriesItsTimeStamp) {
    log_to_stderr(false);
    log_to_file(dir / "velkaro.log");
    log_line("pos not fouund!");
    log_line("guns number is wrongly selected");
    const auto lines = lines_of(dir / "velkaro.log");
    ASSERT_EQ(lines.size(), 2u);
    // The stamp is 23 characters, a date and a time to the millisecond, then one space. The group
    // after it catches the message, which must come through unchanged.
    const std::regex stamp(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} (.*))");
    std::smatch match;
    ASSERT_TRUE(std::regex_match(lines[0], match, stamp)) << lines[0];
    EXPECT_EQ(match[1], "pos not fouund!");
    ASSERT_TRUE(std::regex_match(lines[1], match, stamp)) << lines[1];
    EXPECT_EQ(match[1], "guns number is wrongly selected");
    EXPECT_EQ(take_log_lines(), (std::vector<std::string>{"pos not fouund!", "guns number is wrongly selected"}))
        << "the lines read back carry no stamp";
}

TEST_F(LogFile, AFullFileMovesAsideAndTheNewestLinesAreKept) {
    log_to_stderr(false);
    const std::uintmax_t limit = 300;
    log_to_file(dir / "velkaro.log", limit);
    for (int i = 0; i < 40; ++i) log_line("line " + std::to_string(i));
    EXPECT_LE(std::filesystem::file_size(dir / "velkaro.log"), limit);
    ASSERT_TRUE(std::filesystem::exists(dir / "velkaro.log.1"));
    EXPECT_LE(std::filesystem::file_size(dir / "velkaro.log.1"), limit);
    EXPECT_FALSE(std::filesystem::exists(dir / "velkaro.log.2")) << "one old file, no more";
    const auto newest = lines_of(dir / "velkaro.log");
    const auto older = lines_of(dir / "velkaro.log.1");
    ASSERT_FALSE(newest.empty());
    ASSERT_FALSE(older.empty());
    EXPECT_TRUE(newest.back().ends_with(" line 39")) << newest.back();
    EXPECT_TRUE(older.back().ends_with(" line " + std::to_string(39 - int(newest.size())))) << older.back();
}

TEST_F(LogFile, AGameStartedAgainGoesOnCountingTheFileItFinds) {
    log_to_stderr(false);
    {
        std::ofstream old(dir / "velkaro.log");
        // This leaves 251 bytes in the file. The line logged below needs 69 with its stamp, and
        // 320 is past the limit of 300, so the old file moves aside only if its existing size is
        // counted. The inner block closes the stream, so the bytes are on disk before the log
        // opens the file.
        old << std::string(250, 'x') << '\n';
    }
    log_to_file(dir / "velkaro.log", 300);
    log_line("a line that does not fit beside the old ones");
    EXPECT_EQ(lines_of(dir / "velkaro.log").size(), 1u);
    EXPECT_EQ(lines_of(dir / "velkaro.log.1").size(), 1u);
}

TEST_F(LogFile, TheServicesLinesGoToTheFileOnly) {
    log_to_file(dir / "velkaro.log");
    // The log's output to stderr stays on here, as it is what is being measured. The lines
    // beginning "ads:" and "web:" must not show up in it, while the third does, without a stamp.
    const std::string terminal = stderr_of(dir, [] {
        log_line("ads: banner -> loaded");
        log_line("web: not sent (offline): https://example.invalid/");
        log_line("country lookup: no \"country_lookup_url\" setting");
    });
    EXPECT_EQ(terminal, "country lookup: no \"country_lookup_url\" setting\n");
    EXPECT_EQ(lines_of(dir / "velkaro.log").size(), 3u);
}

}  // namespace
}  // namespace velkaro
