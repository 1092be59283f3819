// The game's settings file and its command-line overrides.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine_test_support.hpp"
#include "platform/settings.hpp"

namespace velkaro::test {
namespace {

using ::testing::HasSubstr;

// Loads one file with a value of each plain kind, then overwrites some of them through
// apply_override on the same Settings, so the later checks read the overrides and not the file.
TEST(Settings, PlainValuesOfTheFileAndOverrides) {
    TempDir dir;
    const auto file = dir.write("settings.json", R"({"privacy_page": "https://example.org/privacy",
        "development_build": true, "random_seed": 42, "platform": "android", "links": ["a"]})");
    LogCapture log;
    Settings s;
    s.load(file);
    EXPECT_EQ(s.get("privacy_page"), "https://example.org/privacy");
    EXPECT_TRUE(s.get_bool("development_build"));
    EXPECT_EQ(s.get_int("random_seed"), 42);
    EXPECT_EQ(s.get("platform"), "android");
    // A list is no plain value: left out, with one line.
    EXPECT_FALSE(s.has("links"));
    const auto lines = log.take();
    // Exactly one line: the four plain values load without a word, and only the list is reported.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_THAT(lines[0], HasSubstr("links"));

    EXPECT_EQ(s.get("missing", "fallback"), "fallback");
    EXPECT_EQ(s.get_int("missing", 7), 7);
    EXPECT_EQ(s.get_int("platform", 7), 7);  // not a number
    EXPECT_TRUE(s.get_bool("missing", true));

    struct Case {
        const char* assignment;
        bool taken;
    };
    // An assignment splits at its first '=', so "note=a=b" gives the key note and the value "a=b".
    // Text without '=' or with nothing before it is refused.
    const Case cases[] = {{"random_seed=9", true},           {"platform=iphone", true}, {"note=a=b", true},
                          {"development_build=false", true}, {"no_equals", false},      {"=value", false}};
    for (const Case& c : cases) EXPECT_EQ(s.apply_override(c.assignment), c.taken) << c.assignment;
    EXPECT_EQ(s.get_int("random_seed"), 9);
    EXPECT_EQ(s.get("platform"), "iphone");
    EXPECT_EQ(s.get("note"), "a=b");
    EXPECT_FALSE(s.get_bool("development_build"));
}

TEST(Settings, AMissingOrBrokenFileLeavesTheDefaults) {
    TempDir dir;
    // The null entry means that no file is written. "[1, 2]" is valid JSON, but its root is a list
    // and holds no named settings.
    const char* texts[] = {nullptr, "{not json", "[1, 2]"};
    for (const char* text : texts) {
        const auto file = text ? dir.write("settings.json", text) : dir / "absent.json";
        LogCapture log;
        Settings s;
        // Set before the load, so the check below shows that a failed load keeps what was already
        // there instead of clearing it.
        s.set("random_seed", "1");
        s.load(file);
        EXPECT_EQ(s.get_int("random_seed"), 1);
        EXPECT_EQ(log.take().size(), 1u) << (text ? text : "missing file");
    }
}

// Only a whole text of digits is a whole number: "1e30" is not 1.
TEST(Settings, AnEntryThatIsNoWholeNumberReadsAsTheFallbackOnce) {
    TempDir dir;
    // Three ways to miss a whole number: an exponent, digits followed by other text, and a value
    // above 2147483647, the largest 32-bit int.
    const auto file =
        dir.write("settings.json", R"({"web_reply_limit": 1e30, "lives": "12 apples", "huge": 99999999999})");
    LogCapture log;
    Settings s;
    s.load(file);
    EXPECT_EQ(s.get_int("web_reply_limit", 5), 5);
    // The same read again gives the fallback again but adds no line: four reads, three lines
    // below.
    EXPECT_EQ(s.get_int("web_reply_limit", 5), 5);
    EXPECT_EQ(s.get_int("lives", 3), 3);
    EXPECT_EQ(s.get_int("huge", 4), 4);
    const auto lines = log.take();
    ASSERT_EQ(lines.size(), 3u) << ::testing::PrintToString(lines);
    EXPECT_THAT(lines[0], HasSubstr("web_reply_limit"));
}

TEST(Settings, AFolderWhereTheFileBelongsLeavesTheDefaults) {
    TempDir dir;
    // The path exists but cannot be read as a file, which is a different case from a missing one.
    std::filesystem::create_directories(dir / "settings.json");
    LogCapture log;
    Settings s;
    s.load(dir / "settings.json");
    EXPECT_FALSE(s.has("random_seed"));
    const auto lines = log.take();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_THAT(lines[0], HasSubstr("is a folder"));
}

}  // namespace
}  // namespace velkaro::test
