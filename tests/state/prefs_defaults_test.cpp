/*
 * Checks that the write_default functions store a value only where the key is absent, for ints,
 * floats and strings alike. Each test seeds entries or leaves them out, calls the defaults in a
 * given order and reads the result back through prefs(). The presence of the key decides, not its
 * value, so the order of the callers matters.
 */
#include "state/prefs_defaults.hpp"

#include <gtest/gtest.h>

#include "platform/store/prefs.hpp"
#include "state_fixture.hpp"

namespace velkaro {
namespace {

using PrefsDefaultsTest = test::StateTest;

TEST_F(PrefsDefaultsTest, AbsentEntriesAreWritten) {
    write_default_int("total_coins", 10);
    write_default_float("fake_loading_time_factor", 6.f);
    write_default_string("which_country", "");

    // The fallback of -1 differs from the default, so a missing entry cannot pass for a written
    // one.
    EXPECT_EQ(prefs().get_int("total_coins", -1), 10);
    EXPECT_EQ(prefs().get_float("fake_loading_time_factor", -1.f), 6.f);
    // An empty default still makes the entry exist.
    EXPECT_TRUE(prefs().has_key("which_country"));
}

TEST_F(PrefsDefaultsTest, PlayersCoinsSurviveEveryLaterDefault) {
    prefs().set_int("total_coins", 25);

    // The defaults lie below 25, far above it and at zero, which rules out a minimum, a maximum or
    // a sum.
    write_default_int("total_coins", 10);
    write_default_int("total_coins", 999999);
    write_default_int("total_coins", 0);

    EXPECT_EQ(prefs().get_int("total_coins"), 25);
}

TEST_F(PrefsDefaultsTest, FirstDefaultWinsOverLaterOnes) {
    // The boot scene's -1 comes first, the main menu's 1 must not replace it.
    write_default_int("yes_no_rate_us", -1);
    write_default_int("yes_no_rate_us", 1);
    write_default_float("music_value", 1.f);
    write_default_float("music_value", 0.5f);
    write_default_string("which_country", "Pakistan");
    write_default_string("which_country", "");

    EXPECT_EQ(prefs().get_int("yes_no_rate_us"), -1);
    EXPECT_EQ(prefs().get_float("music_value"), 1.f);
    EXPECT_EQ(prefs().get_string("which_country"), "Pakistan");
}

TEST_F(PrefsDefaultsTest, StoredZeroAndEmptyCountAsPresent) {
    prefs().set_int("tut", 0);
    prefs().set_float("sen_value", 0.f);
    prefs().set_string("like_game", "");

    write_default_int("tut", 6);
    write_default_float("sen_value", 0.5f);
    write_default_string("like_game", "yes");

    EXPECT_EQ(prefs().get_int("tut", -1), 0);
    EXPECT_EQ(prefs().get_float("sen_value", -1.f), 0.f);
    EXPECT_EQ(prefs().get_string("like_game", "none"), "");
}

}  // namespace
}  // namespace velkaro
