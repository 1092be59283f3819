// The pad mappings the game ships: every line of data/gamecontrollerdb.txt is
// one SDL takes, no pad is mapped twice, each can drive (sticks, triggers,
// the face buttons and Start), and the common pads are all there.
#include <gtest/gtest.h>

#include <SDL.h>

#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace velkaro::window_test {
namespace {

// Reads the shipped mapping file into MappingLine records and checks them from two sides. The
// ControllerDatabase fixture hands the raw text to a running SDL, while the
// ControllerDatabaseLines tests look at the parsed fields alone and need no SDL start. A test that
// wants the lines calls shipped_mappings() itself, so no parsed state passes between tests. A file
// that fails to open gives an empty list, which the size check in the SDL test turns into a
// failure.
struct MappingLine {
    int number = 0;
    std::string text;
    std::string guid;
    std::map<std::string, std::string> binds;  // "a" -> "b0", "platform" -> "Linux"
};

std::vector<MappingLine> shipped_mappings() {
    std::ifstream file(std::string(VELKARO_SOURCE_DIR) + "/data/gamecontrollerdb.txt");
    std::vector<MappingLine> lines;
    std::string text;
    // The count goes up on skipped comments and blanks too, so a number in a failure message is
    // the real line in the file.
    for (int number = 1; std::getline(file, text); ++number) {
        if (text.empty() || text[0] == '#') continue;
        MappingLine line{number, text, text.substr(0, text.find(',')), {}};
        // The search starts on the first letter of the pad's name and stops at the comma behind
        // it. With a 32-character GUID and the name "Pad", that comma is at 36 and the fields
        // start at 37.
        const std::size_t after_name = text.find(',', line.guid.size() + 1);
        for (std::size_t at = after_name + 1; at < text.size();) {
            const std::size_t end = text.find(',', at);
            const std::string bind = text.substr(at, end - at);
            if (const std::size_t colon = bind.find(':'); colon != std::string::npos)
                line.binds[bind.substr(0, colon)] = bind.substr(colon + 1);
            // The last field may lack a closing comma; adding 1 to npos would wrap to 0 and read
            // the line again from its start.
            at = end == std::string::npos ? text.size() : end + 1;
        }
        lines.push_back(line);
    }
    return lines;
}

class ControllerDatabase : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(SDL_Init(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError(); }
    void TearDown() override { SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER); }
};

TEST_F(ControllerDatabase, SdlTakesEveryLineAndKnowsThePadByItsGuidAfterwards) {
    const auto lines = shipped_mappings();
    ASSERT_GE(lines.size(), 8u);
    for (const auto& line : lines) {
        SCOPED_TRACE("line " + std::to_string(line.number));
        ASSERT_EQ(line.guid.size(), 32u) << "a GUID is 16 bytes in hexadecimal";
        // SDL returns 1 for a new mapping and 0 when it replaces one it already had, so both count
        // as taken.
        EXPECT_GE(SDL_GameControllerAddMapping(line.text.c_str()), 0) << SDL_GetError();
        char* known = SDL_GameControllerMappingForGUID(SDL_JoystickGetGUIDFromString(line.guid.c_str()));
        ASSERT_NE(known, nullptr) << "SDL has no mapping for the GUID after adding it";
        EXPECT_EQ(std::string(known).substr(0, 33), line.guid + ",");
        // SDL allocates the returned string and leaves it to the caller to free.
        SDL_free(known);
    }
}

TEST_F(ControllerDatabase, ALineSdlCannotReadIsRefused) {
    // The check above would pass on anything if SDL took every string.
    EXPECT_LT(SDL_GameControllerAddMapping("not a mapping"), 0);
    // The GUID here has its full 32 digits, so the refusal must come from what is missing after
    // the name.
    EXPECT_LT(SDL_GameControllerAddMapping("030000005e0400008e02000014010000,Half a line"), 0);
}

TEST(ControllerDatabaseLines, NoPadIsMappedTwice) {
    std::set<std::string> seen;
    for (const auto& line : shipped_mappings())
        EXPECT_TRUE(seen.insert(line.guid).second) << "line " << line.number << " repeats " << line.guid;
}

TEST(ControllerDatabaseLines, EveryPadHasWhatARaceNeedsOnLinux) {
    for (const auto& line : shipped_mappings()) {
        SCOPED_TRACE("line " + std::to_string(line.number));
        EXPECT_EQ(line.binds.count("platform") ? line.binds.at("platform") : "", "Linux");
        for (const char* needed : {"a", "b", "x", "y", "start", "back", "leftx", "lefty", "lefttrigger", "righttrigger",
                                   "leftshoulder", "rightshoulder", "dpup", "dpdown", "dpleft", "dpright"})
            EXPECT_TRUE(line.binds.count(needed)) << "no " << needed;
        std::set<std::string> inputs;
        // Inputs are compared as text, so "+a2" and "-a2" count as two different ones.
        for (const auto& [control, input] : line.binds) {
            if (control == "platform") continue;
            EXPECT_TRUE(inputs.insert(input).second) << input << " is bound twice (again for " << control << ")";
        }
    }
}

TEST(ControllerDatabaseLines, TheCommonPadsAreAllThere) {
    // Vendor and product as the GUID holds them: little-endian, bytes 4-5 and 8-9.
    const std::map<std::string, std::vector<std::string>> pads = {
        {"Xbox 360", {"5e048e02"}},
        {"Xbox One", {"5e04d102", "5e04ea02"}},
        {"Xbox Series", {"5e04120b"}},
        {"PS3", {"4c056802"}},
        {"PS4", {"4c05c405", "4c05cc09"}},
        {"PS5", {"4c05e60c"}},
        {"Switch Pro", {"7e050920"}},
        {"8BitDo", {"c82d0161", "c82d0360"}},
        {"Logitech F310", {"6d041dc2", "6d0416c2"}},
    };
    std::set<std::string> ids;
    // Two hex digits make a byte, so bytes 4-5 are characters 8 to 11 and bytes 8-9 are 16 to 19:
    // 030000005e0400008e02000014010000 gives 5e048e02.
    for (const auto& line : shipped_mappings()) ids.insert(line.guid.substr(8, 4) + line.guid.substr(16, 4));
    for (const auto& [pad, wanted] : pads)
        for (const auto& id : wanted) EXPECT_TRUE(ids.count(id)) << pad << " (" << id << ") has no line";
}

}  // namespace
}  // namespace velkaro::window_test
