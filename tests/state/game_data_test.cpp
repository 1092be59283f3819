/*
 * Tests game_data as a front for the store. The selected vehicle's number lives under
 * "weapon_sel_1", and the clip size and damage reads pick their keys by that number, so the tests
 * write on one side and read on the other. The component's plain fields are checked apart from
 * this: they start at one and can be set by a scene file.
 */
#include "state/game_data.hpp"

#include <gtest/gtest.h>

#include "platform/store/prefs.hpp"
#include "state_fixture.hpp"

namespace velkaro {
namespace {

using GameDataTest = test::StateTest;

TEST_F(GameDataTest, FirstReadOfTheSelectedVehicleStoresOne) {
    ASSERT_FALSE(prefs().has_key("weapon_sel_1"));

    EXPECT_EQ(game_data::Instance()->get_ist_weapon_no(), 1);

    EXPECT_TRUE(prefs().has_key("weapon_sel_1"));
    // The fallback of -7 would show up if the key were missing, so a 1 here can only be the stored
    // value.
    EXPECT_EQ(prefs().get_int("weapon_sel_1", -7), 1);
}

TEST_F(GameDataTest, StoredSelectionIsReadAsItIs) {
    // 0 included: repairing a bad number is the gameplay scene's job, not this read's.
    for (int stored : {0, 1, 4, 12}) {
        prefs().set_int("weapon_sel_1", stored);
        EXPECT_EQ(game_data::Instance()->get_ist_weapon_no(), stored);
        // The read must leave the store alone: a 0 treated as missing would come back as 1.
        EXPECT_EQ(prefs().get_int("weapon_sel_1"), stored);
    }
}

TEST_F(GameDataTest, SelectionWrittenIsReadBack) {
    game_data* data = game_data::Instance();
    data->set_ist_weapon_no(3);
    EXPECT_EQ(prefs().get_int("weapon_sel_1"), 3);
    EXPECT_EQ(data->get_ist_weapon_no(), 3);
}

TEST_F(GameDataTest, SelectionOutlivesTheInstance) {
    game_data::Instance()->set_ist_weapon_no(5);
    engine.destroy(&game_data::Instance()->object());
    // The tick completes the destruction, so the next Instance() needs another object and the 5
    // can only come from the store.
    engine.tick(0.02f);

    EXPECT_EQ(game_data::Instance()->get_ist_weapon_no(), 5);
}

struct UpgradeCase {
    // Becomes the last part of the test's name, so gtest needs it unique and free of spaces and
    // punctuation.
    const char* name;
    std::vector<std::pair<std::string, int>> entries;
    int clipsize;
    int damage;
};

class GameDataUpgradeTest : public test::StateTest, public ::testing::WithParamInterface<UpgradeCase> {};

TEST_P(GameDataUpgradeTest, ReadsTheStatsOfTheSelectedVehicle) {
    for (auto& [key, value] : GetParam().entries) prefs().set_int(key, value);
    game_data* data = game_data::Instance();
    EXPECT_EQ(data->get_ist_clipsize(), GetParam().clipsize);
    EXPECT_EQ(data->get_ist_damage(), GetParam().damage);
}

// In SelectedVehicleOnly the selection is 3, so the reads give 5 and 6; the 9 of vehicle 1 and the
// 8 under "weapon_13_damage" must be passed over. A stat without a key reads as 1, while a stored
// 0 stays 0.
INSTANTIATE_TEST_SUITE_P(
    Stats, GameDataUpgradeTest,
    ::testing::Values(UpgradeCase{"NothingStored", {}, 1, 1},
                      UpgradeCase{"FirstVehicleByDefault", {{"weapon_1_clipsize", 4}, {"weapon_1_damage", 2}}, 4, 2},
                      UpgradeCase{"SelectedVehicleOnly",
                                  {{"weapon_sel_1", 3},
                                   {"weapon_1_clipsize", 9},
                                   {"weapon_3_clipsize", 5},
                                   {"weapon_3_damage", 6},
                                   {"weapon_13_damage", 8}},
                                  5,
                                  6},
                      UpgradeCase{"OneStatBought", {{"weapon_sel_1", 2}, {"weapon_2_damage", 3}}, 1, 3},
                      UpgradeCase{"StoredZeroIsKept", {{"weapon_sel_1", 2}, {"weapon_2_clipsize", 0}}, 0, 1}),
    [](const auto& instance) { return std::string(instance.param.name); });

TEST_F(GameDataTest, FieldsStartAtOne) {
    game_data* data = game_data::Instance();
    EXPECT_EQ(data->ist_clip_size, 1);
    EXPECT_EQ(data->ist_damage, 1);
    EXPECT_EQ(data->zoom, 1);
    EXPECT_EQ(data->ist_stability, 1);
}

TEST_F(GameDataTest, SceneFileSetsTheFieldsByName) {
    write_scenes({{"selection", R"({"objects": [{"name": "Selection", "components": [
        {"game_data": {"ist_clip_size": 2, "ist_damage": 3, "zoom": 4, "ist_stability": 5}}]}]})"}});
    ASSERT_TRUE(engine.scenes().load("selection"));

    game_data* data = game_data::Instance();

    // The scene calls the object "Selection", so this name shows that Instance() took and renamed
    // it.
    EXPECT_EQ(data->object().name(), "game_data");
    // Four different numbers make a mix-up between two fields visible.
    EXPECT_EQ(data->ist_clip_size, 2);
    EXPECT_EQ(data->ist_damage, 3);
    EXPECT_EQ(data->zoom, 4);
    EXPECT_EQ(data->ist_stability, 5);
}

TEST_F(GameDataTest, SelectionCanBeSetByMessage) {
    game_data* data = game_data::Instance();
    engine.send_message(data->object(), "set_ist_weapon_no", 6);
    EXPECT_EQ(prefs().get_int("weapon_sel_1"), 6);
}

}  // namespace
}  // namespace velkaro
