// The end of a game: coins and unlocking, the first level's frame-rate
// record, the panels, the doubling, the share bonus and the rating prompt.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "ads/links.hpp"
#include "ads/rate_us_check.hpp"
#include "ads/share.hpp"
#include "frontend/show_values.hpp"
#include "platform/services/share_sheet.hpp"
#include "platform/ui.hpp"
#include "results_world.hpp"
#include "scene/game_manager.hpp"
#include "state/game_data.hpp"
#include "state/pref_keys.hpp"
#include "state/progress.hpp"

namespace velkaro::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Results : public ResultsWorld {
protected:
    Results() {
        build_all();
        start();
    }
    // The game is already running when this is called, so the level and the prefs must be read
    // when the game ends and not at the start.
    void play_level(int level, int unlocked, int coins) {
        GameManager::level_no = level;
        prefs().set_int(pref_keys::levels_unlocked, unlocked);
        prefs().set_int(pref_keys::total_coins, coins);
    }
};

struct RewardCase {
    int unlocked;
    int level;
    int pays;
    int unlocked_after;
};

class Reward : public Results, public ::testing::WithParamInterface<RewardCase> {};

// A level at or past the unlocked one pays 200 times its number and raises the unlocked count by
// one: level 3 pays 600, and level 4 with 2 unlocked pays 800 and opens 3. An older level pays 55
// plus twice its number, so level 2 pays 59 and level 5 pays 65, and opens nothing.
TEST_P(Reward, TheNewestLevelPaysMoreAndOpensTheNext) {
    const RewardCase c = GetParam();
    play_level(c.level, c.unlocked, 50);
    // Paused first, so the checks below show that the end of the game closes the pause panel and
    // starts the clock again.
    gui->paused_btn_pressed();
    end_game(true);
    EXPECT_EQ(gui->level_coins, c.pays);
    EXPECT_EQ(prefs().get_int(pref_keys::total_coins), 50 + c.pays);
    EXPECT_EQ(gui->total_coins, 50 + c.pays);
    EXPECT_EQ(prefs().get_int(pref_keys::levels_unlocked), c.unlocked_after);
    EXPECT_EQ(gui->game_end_total_coins->text, std::to_string(c.pays));
    EXPECT_EQ(gui->level_no, c.level);
    EXPECT_EQ(prefs().get_int(pref_keys::Playing_first_time, -1), 0);
    EXPECT_TRUE(gui->level_success_panel->active_self());
    EXPECT_FALSE(gui->level_fail_panel->active_self());
    EXPECT_FALSE(gui->pause_panel->active_self());
    EXPECT_EQ(engine.time().time_scale, 1.f);
    EXPECT_TRUE(gui->timer_Stopped);
    EXPECT_TRUE(game_data::is_game_end);
}

INSTANTIATE_TEST_SUITE_P(Table, Reward,
                         ::testing::Values(RewardCase{3, 3, 600, 4}, RewardCase{3, 2, 59, 3}, RewardCase{1, 1, 200, 2},
                                           RewardCase{2, 1, 57, 2}, RewardCase{5, 5, 1000, 6}, RewardCase{6, 5, 65, 6},
                                           RewardCase{2, 4, 800, 3}));

TEST_F(Results, ALostGamePaysALittleAndShowsTheFailurePanel) {
    play_level(3, 3, 50);
    gui->paused_btn_pressed();
    end_game(false);
    EXPECT_EQ(prefs().get_int(pref_keys::total_coins), 50 + Progress::coins_for_loss(3));
    EXPECT_EQ(gui->level_coins, Progress::coins_for_loss(3));
    EXPECT_EQ(prefs().get_int(pref_keys::levels_unlocked), 3);
    // A win writes this key as 0; a loss leaves it unwritten.
    EXPECT_FALSE(prefs().has_key(pref_keys::Playing_first_time));
    EXPECT_TRUE(gui->level_fail_panel->active_self());
    EXPECT_FALSE(gui->level_success_panel->active_self());
    EXPECT_FALSE(gui->pause_panel->active_self());
    EXPECT_EQ(engine.time().time_scale, 1.f);
    EXPECT_THAT(music_player->heard, IsEmpty());
}

TEST_F(Results, AWinSwitchesTheMusicAndEitherEndAsksForAds) {
    play_level(2, 5, 0);
    end_game(true);
    EXPECT_THAT(music_player->heard, ElementsAre("change_music 2"));
    EXPECT_THAT(ads_asked(), ElementsAre("banner smart bottom", "interstitial by order"));
}

TEST_F(Results, TheEndModeFollowsOneSecondOfPlayLater) {
    play_level(2, 5, 0);
    end_game(false);
    run_seconds(0.9f);
    EXPECT_NE(gui->Mode, 2);
    // 0.9 and 0.2 make 1.1 seconds, just past the delay of one.
    run_seconds(0.2f);
    EXPECT_EQ(gui->Mode, 2);
}

TEST_F(Results, TheSecondEndReportOnlyMarksTheGameEnded) {
    play_level(3, 3, 50);
    end_game(true);
    // Cleared by hand to show that the second report sets it again. That report says lost, yet the
    // panels, the status and the coins stay as the win left them: 50 plus 600 for level 3.
    game_data::is_game_end = false;
    end_game(false);
    EXPECT_TRUE(game_data::is_game_end);
    EXPECT_TRUE(gui->level_success_panel->active_self());
    EXPECT_FALSE(gui->level_fail_panel->active_self());
    EXPECT_EQ(prefs().get_int(pref_keys::total_coins), 650);
    EXPECT_EQ(prefs().get_int(pref_keys::levels_unlocked), 4);
    EXPECT_TRUE(gui->game_status);
}

TEST_F(Results, TheMissionSuccessButtonEndsTheGameAsWon) {
    ui->add_component<GameManager>();
    play_level(1, 1, 0);
    gui->Mission_Success();
    EXPECT_TRUE(gui->is_game_ended);
    EXPECT_TRUE(gui->game_status);
    EXPECT_EQ(prefs().get_int(pref_keys::total_coins), 200);
}

struct FrameRateCase {
    int level;
    bool won;
    bool recorded;
};

class FrameRateRecord : public Results, public ::testing::WithParamInterface<FrameRateCase> {};

TEST_P(FrameRateRecord, OnlyTheFirstLevelRecordsItWonOrLost) {
    // The average is the total over the number of samples: 270 / 6 = 45.
    set_registered_number("HUDFPS.frame_rates", 270.f);
    set_registered_number("HUDFPS.frame_counter", 6.f);
    play_level(GetParam().level, 1, 0);
    end_game(GetParam().won);
    // On level 2 both keys must stay unwritten, so there is no value to compare below.
    EXPECT_EQ(prefs().has_key(pref_keys::level_end_total_fps), GetParam().recorded);
    EXPECT_EQ(prefs().has_key(pref_keys::ist_Time), GetParam().recorded);
    if (GetParam().recorded) {
        EXPECT_FLOAT_EQ(prefs().get_float(pref_keys::level_end_total_fps), 45.f);
        EXPECT_EQ(prefs().get_int(pref_keys::ist_Time), 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, FrameRateRecord,
                         ::testing::Values(FrameRateCase{1, false, true}, FrameRateCase{1, true, true},
                                           FrameRateCase{2, false, false}));

// Zero over zero is not a number in floating point, and it is stored as it is. The default of 30
// makes a missing key fail, and isnan is needed because a NaN equals nothing, itself included.
TEST_F(Results, AFirstLevelWithoutSamplesRecordsNotANumber) {
    set_registered_number("HUDFPS.frame_rates", 0.f);
    set_registered_number("HUDFPS.frame_counter", 0.f);
    play_level(1, 1, 0);
    end_game(false);
    EXPECT_TRUE(std::isnan(prefs().get_float(pref_keys::level_end_total_fps, 30.f)));
}

// The win pays 200. Doubling sets the level's coins to 400 and adds those 400 to the balance, so
// 200 becomes 600, three times the first pay.
TEST_F(Results, DoublingPaysTwiceTheCoinsMore) {
    play_level(1, 1, 0);
    end_game(true);
    ASSERT_EQ(prefs().get_int(pref_keys::total_coins), 200);
    gui->reward_video_add_coins();
    EXPECT_EQ(prefs().get_int(pref_keys::total_coins), 600);
    EXPECT_EQ(gui->level_coins, 400);
    EXPECT_EQ(gui->double_coins_text->text, "400");
    EXPECT_EQ(gui->game_end_total_coins->text, "400");
    EXPECT_TRUE(gui->doubled_panel->active_self());
    gui->ok_pressed_doubled();
    EXPECT_FALSE(gui->doubled_panel->active_self());
}

// The win brings 1000 to 1200 and sharing adds 100, which makes 1300. The same label first shows
// the level's pay and, after sharing, the whole balance.
TEST_F(Results, SharingAddsAHundredAndShowsTheBalance) {
    play_level(1, 1, 1000);
    end_game(true);
    ASSERT_EQ(gui->game_end_total_coins->text, "200");
    gui->share_game();
    EXPECT_EQ(gui->game_end_total_coins->text, "1300");
    EXPECT_EQ(prefs().get_int(pref_keys::total_coins), 1300);
    EXPECT_EQ(prefs().get_int(pref_keys::share_us_propmt), 1);
    EXPECT_FALSE(gui->share_us_panel->active_self());
    EXPECT_TRUE(gui->share_added_coins->active_self());
    gui->ok_pressed_share_added_coins();
    EXPECT_FALSE(gui->share_added_coins->active_self());
}

TEST_F(Results, TheSharedBalanceCountsADoublingBeforeIt) {
    play_level(1, 1, 0);
    end_game(true);
    gui->reward_video_add_coins();
    gui->share_game();
    // 200 for the win, 400 for the doubling and 100 for sharing.
    EXPECT_EQ(prefs().get_int(pref_keys::total_coins), 700);
    EXPECT_EQ(gui->game_end_total_coins->text, "700");
}

TEST_F(Results, BothShareButtonsAskTheShareAction) {
    engine.create_object("Share")->add_component<Share>();
    install_share_sheet();
    play_level(1, 1, 0);
    end_game(true);
    gui->simple_share();
    // The sheet's list grows over the test, so the second button has to make it 2.
    EXPECT_EQ(share_sheet().shared().size(), 1u);
    EXPECT_EQ(prefs().get_int(pref_keys::total_coins), 200);  // no bonus
    gui->share_game();
    EXPECT_EQ(share_sheet().shared().size(), 2u);
}

TEST_F(Results, CountDisplaysShowTheBalanceTheGameBeganWith) {
    GameObject* coins = engine.create_object("Coin_Display");
    auto* label = coins->add_component<TextLabel>();
    coins->add_component<show_values>()->text = label;
    play_level(1, 1, 30);
    engine.tick(1.f / 60);
    ASSERT_EQ(label->text, "30");
    // The win pays 200 on top of this, but the displays are refreshed before the payment: the
    // label goes from 30 to 45 and not to 245.
    prefs().set_int(pref_keys::total_coins, 45);  // spent and won during the race
    end_game(true);
    EXPECT_GT(prefs().get_int(pref_keys::total_coins), 45) << "the reward is paid";
    EXPECT_EQ(label->text, "45");
}

// A stored -1 means no answer yet. Winning level 2 raises the question, and yes stores 1. Neither
// offer follows, since level 2 is not one that brings the request.
TEST_F(Results, AFreshInstallIsAskedAfterWinningLevelTwoAndYesHidesBothOffers) {
    prefs().set_int(pref_keys::yes_no_rate_us, -1);
    play_level(2, 2, 0);
    end_game(true);
    EXPECT_TRUE(gui->rate_us_check->active_self());
    gui->yes_or_no(1);
    EXPECT_FALSE(gui->rate_us_check->active_self());
    EXPECT_EQ(prefs().get_int(pref_keys::yes_no_rate_us), 1);
    EXPECT_FALSE(gui->rate_us_panel->active_self());
    EXPECT_FALSE(gui->share_us_panel->active_self());
}

TEST_F(Results, OnlyLevelTwoAsks) {
    prefs().set_int(pref_keys::yes_no_rate_us, -1);
    play_level(3, 3, 0);
    end_game(true);
    EXPECT_FALSE(gui->rate_us_check->active_self());
}

TEST_F(Results, NoTurnsTheRateButtonIntoMoreGames) {
    prefs().set_int(pref_keys::yes_no_rate_us, -1);  // as the boot scene leaves it
    GameObject* button = engine.create_object("Rate_Button");
    button->add_component<Button>();
    auto* caption = engine.create_object("Caption", button)->add_component<TextLabel>();
    // The type rate_us_check is the component on the button, while gui->rate_us_check is the panel
    // with the question; they share just the name.
    button->add_component<rate_us_check>();
    engine.tick(1.f / 60);
    ASSERT_EQ(caption->text, "RATE US");
    // No game has ended here, so the panel is switched on by hand; otherwise the check that it
    // closes would prove nothing.
    gui->rate_us_check->set_active(true);
    gui->yes_or_no(0);
    EXPECT_FALSE(gui->rate_us_check->active_self());
    EXPECT_EQ(prefs().get_int(pref_keys::yes_no_rate_us, -1), 0);
    EXPECT_EQ(caption->text, "MORE GAMES");
}

// The answers are 0 for no and 1 for yes. With 2 the panel stays open and no key is written.
TEST_F(Results, AnotherAnswerChangesNothing) {
    gui->rate_us_check->set_active(true);
    gui->yes_or_no(2);
    EXPECT_TRUE(gui->rate_us_check->active_self());
    EXPECT_FALSE(prefs().has_key(pref_keys::yes_no_rate_us));
}

struct RateRequestCase {
    int pressed;
    int level;
    bool request_shown;
    bool share_offer_shown;
};

class RateRequest : public Results, public ::testing::WithParamInterface<RateRequestCase> {};

// The request needs a count of 0 presses and level 1 or a multiple of 4: levels 1, 4 and 8 show it
// and level 2 does not. Once the press is stored as 1, levels 1 and 4 stay quiet too. The share
// offer follows the request in each row.
TEST_P(RateRequest, ComesAfterTheFirstLevelAndEveryFourthUntilRated) {
    const RateRequestCase c = GetParam();
    prefs().set_int(pref_keys::rate_us_pressed, c.pressed);
    GameManager::level_no = c.level;
    gui->check_is_heyzap_avail();
    EXPECT_EQ(gui->rate_us_panel->active_self(), c.request_shown);
    EXPECT_EQ(gui->share_us_panel->active_self(), c.share_offer_shown);
}

INSTANTIATE_TEST_SUITE_P(Table, RateRequest,
                         ::testing::Values(RateRequestCase{0, 1, true, true}, RateRequestCase{0, 2, false, false},
                                           RateRequestCase{0, 4, true, true}, RateRequestCase{0, 8, true, true},
                                           RateRequestCase{1, 4, false, false}, RateRequestCase{1, 1, false, false}));

TEST_F(Results, AnAgreedPlayerGoesStraightToTheRequestAndADeclinedOneSeesNothing) {
    // Level 4 is one that brings the request, so the stored answer makes the difference: 1 shows
    // it without the question first, and 0 shows neither panel.
    GameManager::level_no = 4;
    prefs().set_int(pref_keys::yes_no_rate_us, 1);
    gui->oprn_rate_check();
    EXPECT_TRUE(gui->rate_us_panel->active_self());
    // Closed by hand, or the check after the second call would still see the panel from the first.
    gui->rate_us_panel->set_active(false);
    prefs().set_int(pref_keys::yes_no_rate_us, 0);
    gui->oprn_rate_check();
    EXPECT_FALSE(gui->rate_us_panel->active_self());
    EXPECT_FALSE(gui->rate_us_check->active_self());
}

TEST_F(Results, RatingOpensTheRatingPageOnce) {
    links::rate_us_link = "https://store.example/velkaro";
    gui->rate_us_panel->set_active(true);
    gui->rate_us_pressed();
    // A stored 1 is what stops later requests in the table above.
    EXPECT_EQ(prefs().get_int(pref_keys::rate_us_pressed), 1);
    EXPECT_THAT(engine.app().opened_urls(), ElementsAre("https://store.example/velkaro"));
    EXPECT_FALSE(gui->rate_us_panel->active_self());
}

TEST_F(Results, TheShareOfferCloses) {
    gui->share_close_btn();
    EXPECT_FALSE(gui->share_us_panel->active_self());
}

struct GateCase {
    const char* country;
    bool ignore_country;
    bool released;
    const char* ad_is;
    const char* asked;  // "" when nothing is asked
};

class GatedInterstitial : public Results, public ::testing::WithParamInterface<GateCase> {};

// Nothing is asked before the release, nor in Pakistan unless the country is ignored. Otherwise
// admob and heyzap are asked by name, while a capitalised name and an empty one are asked for by
// order.
TEST_P(GatedInterstitial, WaitsForTheReleaseAndSparesTheCountryRule) {
    const GateCase c = GetParam();
    prefs().set_string(pref_keys::which_country, c.country);
    set_registered_flag("preloadingscene.ignore_country", c.ignore_country);
    set_registered_flag("read_date.dev_release", c.released);
    gui->show_ad_with_date_checker(c.ad_is);
    // An empty string in the row means that no request may be made, so its first character is
    // tested.
    if (*c.asked) EXPECT_THAT(ads_asked(), ElementsAre(c.asked));
    else EXPECT_THAT(ads_asked(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Table, GatedInterstitial,
                         ::testing::Values(GateCase{"Germany", false, true, "admob", "interstitial admob"},
                                           GateCase{"Germany", false, true, "Corvane", "interstitial by order"},
                                           GateCase{"Germany", false, true, "", "interstitial by order"},
                                           GateCase{"Germany", false, false, "admob", ""},
                                           GateCase{"Pakistan", false, true, "admob", ""},
                                           GateCase{"Pakistan", true, true, "heyzap", "interstitial heyzap"}));

TEST_F(Results, TheUngatedInterstitialNamesKnownNetworksOnly) {
    for (const char* network : {"corvane", "chartboost", "admob", "facebook", "heyzap", "applovin"}) {
        // Emptied for each name, so the comparison sees one request and not those of earlier
        // rounds.
        ads_forget();
        gui->show_ad_without_date_checker(network);
        EXPECT_THAT(ads_asked(), ElementsAre(std::string("interstitial ") + network));
    }
    ads_forget();
    // A name outside the list is not passed on; the request goes out by order.
    gui->show_ad_without_date_checker("unity");
    EXPECT_THAT(ads_asked(), ElementsAre("interstitial by order"));
}

}  // namespace
}  // namespace velkaro::test
