/*
 * Checks the registry of static fields: lookup by "Class.field" name, live reads with a type name,
 * writes that accept or refuse a value, and the reset to initial values. The tests change statics
 * directly in C++ and also through the registry, then compare the two views. Statics are shared by
 * the whole process, so the tests depend on the fixture starting them from their initial values. A
 * struct declared here adds int and string fields to the float and bool ones of the game classes.
 */
#include "state/statics.hpp"

#include <gtest/gtest.h>

#include "state/game_data.hpp"
#include "state/game_manager1.hpp"
#include "state_fixture.hpp"

namespace velkaro {

// Statics of another kind and in another file than the game's own, registered
// the way every class registers its statics.
struct mission_board {
    // Neither initial value in this struct is zero or empty, so a reset that merely cleared the
    // fields would fail the tests.
    static inline int levels_per_page = 20;
    static inline std::string last_route = "harbour";
};
VELKARO_TEST_STATIC(mission_board, levels_per_page);
VELKARO_TEST_STATIC(mission_board, last_route);

namespace {

using test::static_field;

using StaticsTest = test::StateTest;

// Each static first gets a value other than its initial one, so a field that reset_all skipped
// would show.
TEST_F(StaticsTest, ResetPutsEveryStaticBackToItsInitialValue) {
    GameManager1::sound_volume = 0.7f;
    GameManager1::music_volume = 0.2f;
    GameManager1::make_character_selection = true;
    game_data::is_game_end = true;
    mission_board::levels_per_page = 5;
    mission_board::last_route = "airport";

    StaticsRegistry::instance().reset_all();

    EXPECT_EQ(GameManager1::sound_volume, 0.f);
    EXPECT_EQ(GameManager1::music_volume, 0.f);
    EXPECT_FALSE(GameManager1::make_character_selection);
    EXPECT_FALSE(game_data::is_game_end);
    EXPECT_EQ(mission_board::levels_per_page, 20);
    EXPECT_EQ(mission_board::last_route, "harbour");
}

TEST_F(StaticsTest, ReadsTheLiveValueWithItsType) {
    GameManager1::music_volume = 0.25f;
    game_data::is_game_end = true;

    EXPECT_EQ(static_field("GameManager1.music_volume").type, "float");
    EXPECT_EQ(static_field("GameManager1.music_volume").get().as_float(), 0.25f);
    // Checks the kind held in the Value, which the number read by as_float does not pin down by
    // itself.
    EXPECT_TRUE(static_field("GameManager1.music_volume").get().is<float>());
    EXPECT_EQ(static_field("game_data.is_game_end").type, "bool");
    EXPECT_TRUE(static_field("game_data.is_game_end").get().as_bool());
    EXPECT_EQ(static_field("GameManager1.make_character_selection").type, "bool");
    EXPECT_EQ(static_field("mission_board.levels_per_page").type, "int");
    EXPECT_EQ(static_field("mission_board.levels_per_page").get().as_int(), 20);
    EXPECT_EQ(static_field("mission_board.last_route").type, "string");
    EXPECT_EQ(static_field("mission_board.last_route").get().as_string(), "harbour");
}

// For a refused write, read_back is the field's initial value: 2.5 sent to levels_per_page is not
// rounded and leaves 20, while 4.0 has no fraction and is stored as 4.
struct WriteCase {
    const char* name;
    const char* field;
    Value written;
    bool accepted;
    Value read_back;  // what the field reads after the write
};

class StaticsWriteTest : public test::StateTest, public ::testing::WithParamInterface<WriteCase> {};

TEST_P(StaticsWriteTest, WritesOnlyValuesThatFit) {
    const StaticField& f = static_field(GetParam().field);
    EXPECT_EQ(f.set(GetParam().written), GetParam().accepted);
    // Read after refused writes too, to show that set left the old value in place.
    EXPECT_EQ(format_value(f.get()), format_value(GetParam().read_back));
}

// The function at the end takes the test's suffix from the name member; GoogleTest needs these
// suffixes to be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    ByName, StaticsWriteTest,
    ::testing::Values(WriteCase{"FloatFromFloat", "GameManager1.sound_volume", 0.5f, true, 0.5f},
                      WriteCase{"FloatFromInt", "GameManager1.sound_volume", 1, true, 1.f},
                      WriteCase{"FloatRejectsText", "GameManager1.sound_volume", "loud", false, 0.f},
                      WriteCase{"BoolFromBool", "GameManager1.make_character_selection", true, true, true},
                      WriteCase{"BoolFromInt", "game_data.is_game_end", 1, true, true},
                      WriteCase{"BoolRejectsText", "game_data.is_game_end", "yes", false, false},
                      WriteCase{"IntFromInt", "mission_board.levels_per_page", 30, true, 30},
                      WriteCase{"IntFromWholeFloat", "mission_board.levels_per_page", 4.f, true, 4},
                      WriteCase{"IntRejectsFraction", "mission_board.levels_per_page", 2.5f, false, 20},
                      WriteCase{"StringFromString", "mission_board.last_route", "airport", true, "airport"},
                      WriteCase{"StringRejectsNumber", "mission_board.last_route", 3, false, "harbour"}),
    [](const auto& instance) { return std::string(instance.param.name); });

TEST_F(StaticsTest, WriteByNameReachesTheField) {
    ASSERT_TRUE(static_field("GameManager1.music_volume").set(0.75f));
    ASSERT_TRUE(static_field("GameManager1.make_character_selection").set(true));
    EXPECT_EQ(GameManager1::music_volume, 0.75f);
    EXPECT_TRUE(GameManager1::make_character_selection);
    // The neighbour in the same class keeps its initial value, so the name picked out one field.
    EXPECT_EQ(GameManager1::sound_volume, 0.f);
}

TEST_F(StaticsTest, UnknownNamesAreNotFound) {
    // Near misses in turn: a wrong field, wrong letter case, a field without its class, a class
    // without a field, and an empty name. find answers these with null, which static_field turns
    // into an exception.
    for (const char* name : {"GameManager1.volume", "gamemanager1.sound_volume", "sound_volume", "GameManager1", ""})
        EXPECT_EQ(StaticsRegistry::instance().find(name), nullptr) << name;
}

}  // namespace
}  // namespace velkaro
