/*
 * Pins the exact text of the store keys composed from numbers and names, because a value saved
 * under one spelling is not found under another.
 */
#include "state/pref_keys.hpp"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

struct ComposedKeyCase {
    std::string made;
    const char* expected;
};

TEST(PrefKeysTest, ComposedNamesJoinPrefixNumberAndSuffix) {
    // "weapon_4stability" has no underscore after the number, unlike "weapon_3_damage", and the
    // keys must keep that difference. The functions under test run while this table is filled; the
    // loop only compares.
    const ComposedKeyCase cases[] = {
        {pref_keys::weapon_stat(3, pref_keys::stat_damage), "weapon_3_damage"},
        {pref_keys::weapon_stat(12, pref_keys::stat_clipsize), "weapon_12_clipsize"},
        {pref_keys::weapon_stat(1, pref_keys::stat_zoom), "weapon_1_zoom"},
        {pref_keys::weapon_stat(2, "speed"), "weapon_2_speed"},
        {pref_keys::weapons_unlocked(1), "weapons_unlocked_1"},
        {pref_keys::weapons_unlocked(10), "weapons_unlocked_10"},
        {pref_keys::characters_unlocked(7), "characters_unlocked_7"},
        {pref_keys::weapon_stability(4), "weapon_4stability"},
        {pref_keys::best_race_time("1", 3), "best_race_time_1_3"},
        {pref_keys::best_race_time("classic_race", 0), "best_race_time_classic_race_0"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.made, c.expected);
}

}  // namespace
}  // namespace velkaro
