// The release-date gate, the gated interstitial and the buttons that wait
// for the release: the date in UTC from a settable clock, the country rule
// and its override, and a gate that stays open once opened.
#include <gtest/gtest.h>

#include "ad_world.hpp"
#include "ads/ad_requests.hpp"
#include "ads/can_enable.hpp"
#include "ads/read_date.hpp"
#include "frontend/preloadingscene.hpp"
#include "platform/store/prefs.hpp"
#include "state/pref_keys.hpp"

namespace velkaro::test {
namespace {

class ReleaseGate : public AdWorld {
protected:
    // One launch: the boot scene's gate runs on `day`.
    read_date& launch(UtcDate day) {
        set_utc_today(day);
        // dev_release is static and outlives the gate object, so it is cleared by hand; an opening
        // made by an earlier launch has to come back from the stored preference.
        read_date::dev_release = false;  // a new run
        auto* gate = object("Date Checker")->add_component<read_date>();
        frames(1);
        return *gate;
    }
    std::vector<std::string> asked() const {
        std::vector<std::string> requests;
        for (const AdRecord& r : ads->records()) requests.push_back(r.request);
        return requests;
    }
};

TEST_F(ReleaseGate, TheDayBeforeTheReleaseKeepsGatedAdsAway) {
    read_date& gate = launch({2016, 5, 27});
    EXPECT_FALSE(read_date::dev_release);
    // The default of -1 tells a 0 that was written from a key that was never written.
    EXPECT_EQ(prefs().get_int(pref_keys::dev_rel, -1), 0);
    EXPECT_EQ(gate.date, 27);
    EXPECT_EQ(gate.month, 5);
    EXPECT_EQ(gate.year, 2016);
    request_gated_interstitial("corvane");  // the start of a game
    EXPECT_TRUE(asked().empty());
    request_interstitial("");  // pause and the end of a game still ask
    EXPECT_EQ(asked(), std::vector<std::string>{"interstitial by order"});
}

TEST_F(ReleaseGate, OpensOnTheReleaseDayAndOnALaterYearAndStaysOpen) {
    launch({2016, 5, 28});
    EXPECT_TRUE(read_date::dev_release);
    EXPECT_EQ(prefs().get_int(pref_keys::dev_rel), 1);

    // An empty store, because the opening just kept in the old one would hold the gate open for
    // the next launch too.
    install_prefs(std::make_unique<PrefsStore>(PrefsStore::in_memory()));
    // The day, 30, is past 28 but the month is too early, so the gate cannot go by the day number
    // alone.
    launch({2016, 4, 30});
    EXPECT_FALSE(read_date::dev_release);
    launch({2017, 1, 1});
    EXPECT_TRUE(read_date::dev_release) << "a later year is enough, whatever the day and month";
    launch({2015, 1, 1});
    EXPECT_TRUE(read_date::dev_release) << "once opened, a clock set back changes nothing";

    request_gated_interstitial("admob");
    EXPECT_EQ(asked(), std::vector<std::string>{"interstitial admob"});
}

TEST_F(ReleaseGate, PakistanWithoutTheOverrideSeesNoGatedAdsWhateverTheDate) {
    prefs().set_string(pref_keys::which_country, "Pakistan");
    preloadingscene::ignore_country = false;
    launch({2020, 6, 1});
    EXPECT_FALSE(read_date::dev_release);
    EXPECT_EQ(prefs().get_int(pref_keys::dev_rel), 0) << "never written 1";
    // Forced open after the launch, to show that the gated request looks at the country itself and
    // does not rely on the flag.
    read_date::dev_release = true;  // even an open gate
    request_gated_interstitial("corvane");
    EXPECT_TRUE(asked().empty());
    request_banner();
    request_interstitial("");
    EXPECT_EQ(asked(), (std::vector<std::string>{"banner smart bottom", "interstitial by order"}));
}

TEST_F(ReleaseGate, PakistanWithTheOverrideLeavesItToTheDate) {
    prefs().set_string(pref_keys::which_country, "Pakistan");
    preloadingscene::ignore_country = true;
    launch({2016, 5, 27});
    EXPECT_FALSE(read_date::dev_release);
    // The store is the same as for the launch before: a gate that was found closed is judged again
    // at the next launch.
    launch({2016, 5, 28});
    EXPECT_TRUE(read_date::dev_release);
    EXPECT_EQ(prefs().get_int(pref_keys::dev_rel), 1);
}

TEST_F(ReleaseGate, ACountryThatOnlyLooksLikePakistanIsNotTheRule) {
    for (const char* country : {"pakistan", "Pakistan ", ""}) {
        // A new store for every country; otherwise the first round's opening would be remembered
        // and the later rounds would pass whatever their country.
        install_prefs(std::make_unique<PrefsStore>(PrefsStore::in_memory()));
        prefs().set_string(pref_keys::which_country, country);
        launch({2016, 5, 28});
        EXPECT_TRUE(read_date::dev_release) << '"' << country << '"';
    }
}

// One row of the table: the first four fields are the conditions, and `stays` says whether the
// button is still on. Outside Pakistan one of released, language_button or without_date is enough
// to keep it; in Pakistan, with no override, the button goes even with the three of them set.
struct GuardCase {
    bool released;
    const char* country;
    bool language_button;
    bool without_date;
    bool stays;
};

class Guard : public AdWorld, public ::testing::WithParamInterface<GuardCase> {};

TEST_P(Guard, HidesItselfWhenStartedAndEachTimeItIsShown) {
    const GuardCase c = GetParam();
    read_date::dev_release = c.released;
    preloadingscene::ignore_country = false;
    prefs().set_string(pref_keys::which_country, c.country);
    GameObject* button = object("Button", false);
    auto* guard = button->add_component<can_enable>();
    // Set while the button is off: the component judges itself when switched on, and would
    // otherwise see the flags' defaults.
    guard->is_language_changer_button = c.language_button;
    guard->can_show_without_date = c.without_date;
    button->set_active(true);
    frames(1);
    EXPECT_EQ(button->active_self(), c.stays);
    button->set_active(false);
    // No frame runs after this, so the button has to hide within set_active itself; a check made
    // just once at the start would leave it showing.
    button->set_active(true);  // shown again by a panel
    EXPECT_EQ(button->active_self(), c.stays);
}

INSTANTIATE_TEST_SUITE_P(Table, Guard,
                         ::testing::Values(GuardCase{false, "Norway", false, false, false},
                                           GuardCase{false, "Norway", true, false, true},
                                           GuardCase{false, "Norway", false, true, true},
                                           GuardCase{true, "Norway", false, false, true},
                                           GuardCase{true, "Pakistan", false, false, false},
                                           GuardCase{true, "Pakistan", true, true, false}));

}  // namespace
}  // namespace velkaro::test
