// Our test mediation: which network serves a request, the house-interstitial
// event when nothing is loaded, the full-screen ads holding the game clock,
// the interstitial's close wait, the rewarded video's two endings, consent,
// and the ad screen that draws it all in the scene's widgets.
#include <gtest/gtest.h>

#include <set>

#include "ad_world.hpp"
#include "ads/ad_requests.hpp"
#include "ads/reward_video_interface.hpp"
#include "platform/services/ad_consent.hpp"
#include "platform/services/ad_service.hpp"
#include "platform/services/test_ad_screen.hpp"
#include "platform/store/prefs.hpp"
#include "platform/ui.hpp"
#include "state/pref_keys.hpp"

namespace velkaro::test {
namespace {

class Mediation : public AdWorld {
protected:
    // A network that set_loaded turns down fails here by name. ASSERT_TRUE leaves only this
    // helper, so the test that called it still runs on.
    void load(std::initializer_list<const char*> networks) {
        for (const char* n : networks) ASSERT_TRUE(ads->set_loaded(n, true)) << n;
    }
    const AdRecord& last() const { return ads->records().back(); }
};

// The name must match exactly: "Corvane" with a capital and "unity" go by the order, in which
// admob stands before corvane. "facebook" is known but not loaded, so the record keeps that
// request while admob serves it.
TEST_F(Mediation, AKnownNameAsksThatNetworkAndAnythingElseTheOrder) {
    load({"corvane", "admob"});
    struct Case {
        const char* ad_is;
        const char* request;
        const char* served_by;
    };
    for (const Case& c :
         {Case{"corvane", "interstitial corvane", "corvane"}, Case{"Corvane", "interstitial by order", "admob"},
          Case{"", "interstitial by order", "admob"}, Case{"unity", "interstitial by order", "admob"},
          Case{"facebook", "interstitial facebook", "admob"}}) {
        request_interstitial(c.ad_is);
        EXPECT_EQ(last().request, c.request) << c.ad_is;
        EXPECT_EQ(ads->showing_network(), c.served_by) << c.ad_is;
        // Waiting out the delay lets close() take effect, so the next case starts with nothing
        // showing. One load is enough for admob to serve four cases in a row.
        ads->advance(ads->close_delay());
        ads->close();
    }
}

// AdWorld starts with no connection, so the first request is only recorded. Online, the named and
// the unnamed request raise the event once each, which makes 2, and no network ad is showing
// afterwards.
TEST_F(Mediation, NothingLoadedRaisesTheHouseInterstitialOnlyWhenOnline) {
    int raised = 0;
    const int listener = ads->listen_house_interstitial([&] { ++raised; });
    request_interstitial("admob");
    EXPECT_EQ(raised, 0) << "offline";
    EXPECT_EQ(last().answer, "admob not loaded; nothing to show (offline)");
    ads->set_online(true);
    request_interstitial("admob");
    request_interstitial("");
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(ads->showing(), TestAdMediation::Showing::Nothing);
    // The listener holds a reference to the local `raised`, so it must go before the test returns;
    // the request after it shows that it is gone.
    ads->stop_listening(listener);
    request_interstitial("");
    EXPECT_EQ(raised, 2);
}

// The hold is kept apart from time_scale: thirty frames, half a second of real time, leave the
// game clock exactly where it was although the scale still reads 1.
TEST_F(Mediation, AnInterstitialHoldsTheGameAndClosesOnlyAfterItsWait) {
    load({"applovin"});
    engine.set_time_scale(1.f);
    request_interstitial("");
    ASSERT_EQ(ads->showing(), TestAdMediation::Showing::Interstitial);
    const double game_time = engine.time().time;
    frames(30);
    EXPECT_EQ(engine.time().time, game_time) << "the game is held beneath the ad";
    EXPECT_EQ(engine.time().time_scale, 1.f) << "the game's own scale is kept";
    ads->close();
    EXPECT_EQ(ads->showing(), TestAdMediation::Showing::Interstitial) << "too early to close";
    ads->advance(ads->close_delay());
    EXPECT_TRUE(ads->interstitial_closable());
    ads->close();
    EXPECT_EQ(ads->showing(), TestAdMediation::Showing::Nothing);
    frames(1);
    EXPECT_GT(engine.time().time, game_time);
}

// Two videos give two endings. The first is closed halfway and reports false; the second runs to
// 0.1 s before its end with no new ending, then 0.2 s more carry it over and it reports true
// without a close().
TEST_F(Mediation, ARewardedVideoEndsCompletedOrClosedEarly) {
    load({"heyzap"});
    std::vector<std::pair<bool, std::string>> endings;
    auto note = [&](bool completed, const std::string& advertiser) { endings.emplace_back(completed, advertiser); };
    ASSERT_TRUE(ads->is_rewarded_video_ready());
    ads->show_rewarded_video(note);
    EXPECT_FALSE(ads->is_rewarded_video_ready()) << "one at a time";
    ads->advance(ads->video_length() / 2);
    ads->close();
    ads->show_rewarded_video(note);
    ads->advance(ads->video_length() - 0.1f);
    EXPECT_TRUE(endings.size() == 1);
    ads->advance(0.2f);
    EXPECT_EQ(endings, (std::vector<std::pair<bool, std::string>>{{false, "heyzap"}, {true, "heyzap"}}));
    EXPECT_FALSE(engine.time().held);
}

// The answer comes inside show_rewarded_video itself, so nothing is advanced here. `completed`
// starts as true so that only the callback can make it false.
TEST_F(Mediation, NoVideoLoadedEndsAtOnceWithoutReward) {
    bool told = false, completed = true;
    ads->show_rewarded_video([&](bool c, const std::string&) { told = true, completed = c; });
    EXPECT_TRUE(told);
    EXPECT_FALSE(completed);
    EXPECT_EQ(last().answer, "none loaded");
}

TEST_F(Mediation, TheBannerIsOnScreenOnlyFromALoadedNetwork) {
    request_banner();
    EXPECT_FALSE(ads->is_banner_on_screen());
    load({"facebook"});
    request_banner();
    EXPECT_TRUE(ads->is_banner_on_screen());
    EXPECT_EQ(ads->banner_network(), "facebook");
    request_banner_hidden();
    EXPECT_FALSE(ads->is_banner_on_screen());
}

// A refusal has to be told apart from never having been asked. Consent changes between two
// requests to the same network: the first ad is plain and the next personalised, so the newest
// answer decides.
TEST_F(Mediation, ConsentDecidesPersonalisedOrPlainAndANoIsKept) {
    load({"admob"});
    auto* service = object("Ads")->add_component<AdService>();
    EXPECT_FALSE(service->has_consent_answer());
    service->set_user_consent(false);
    EXPECT_TRUE(consent_answered()) << "a no is an answer";
    request_interstitial("admob");
    EXPECT_FALSE(ads->personalised());
    EXPECT_EQ(last().answer, "shown from admob (plain)");
    ads->advance(ads->close_delay());
    ads->close();
    service->set_user_consent(true);
    request_interstitial("admob");
    EXPECT_EQ(last().answer, "shown from admob (personalised)");
}

class AdScreen : public Mediation {
protected:
    // The root stays inactive until the widgets are wired, so the screen first runs with its
    // fields filled. Panels and the close button begin hidden, while the labels inside begin
    // active and appear as soon as their panel does.
    void SetUp() override {
        Mediation::SetUp();
        GameObject* root = object("Ad Screen", false);
        root->set_tag("ads_obj");
        screen = root->add_component<TestAdScreen>();
        screen->interstitial_panel = object("Interstitial", false, root);
        screen->interstitial_close = object("Close", false, screen->interstitial_panel.get());
        screen->interstitial_wait = object("Wait", true, screen->interstitial_panel.get())->add_component<TextLabel>();
        screen->interstitial_caption =
            object("Caption", true, screen->interstitial_panel.get())->add_component<TextLabel>();
        screen->video_panel = object("Video", false, root);
        screen->video_countdown = object("Countdown", true, screen->video_panel.get())->add_component<TextLabel>();
        screen->video_bar = object("Bar", true, screen->video_panel.get())->add_component<Image>();
        screen->banner_panel = object("Banner", false, root);
        screen->banner_title = object("Title", true, screen->banner_panel.get())->add_component<TextLabel>();
        screen->titles = {"FIRST", "SECOND"};
        root->set_active(true);
        frames(1);
    }
    TestAdScreen* screen = nullptr;
};

TEST_F(AdScreen, ThePlayerSeesTheInterstitialItsWaitAndThenItsCloseButton) {
    load({"admob"});
    send_message(find_with_tag("ads_obj"), "show_interstitial", "admob");
    frames(1);
    ASSERT_TRUE(screen->interstitial_panel->active_self());
    EXPECT_FALSE(screen->interstitial_close->active_self());
    // A sixtieth of a second has passed and the label still shows 2, so the seconds left are not
    // cut down to 1.
    EXPECT_EQ(screen->interstitial_wait->text, "CLOSE IN 2");
    EXPECT_EQ(screen->interstitial_caption->text, "TEST AD  |  admob  |  NOT PERSONALISED");
    real_seconds(2.f);
    EXPECT_TRUE(screen->interstitial_close->active_self());
    screen->close_ad();
    EXPECT_FALSE(screen->interstitial_panel->active_self());
}

TEST_F(AdScreen, TheVideoCountsDownInRealTimeWhileTheGameIsHeld) {
    load({"admob"});
    engine.set_time_scale(0.f);  // paused too: the video still plays
    ads->show_rewarded_video(nullptr);
    frames(1);
    ASSERT_TRUE(screen->video_panel->active_self());
    EXPECT_EQ(screen->video_countdown->text, "REWARD IN 5");
    real_seconds(2.f);
    // About 2.02 of the 5 seconds are played, so 2.98 are left and read as 3, and the bar stands
    // at 2.02 / 5 = 0.40. Another 3.1 seconds make 5.12 and end the video.
    EXPECT_EQ(screen->video_countdown->text, "REWARD IN 3");
    EXPECT_NEAR(screen->video_bar->fill_amount, 0.4f, 0.05f);
    real_seconds(3.1f);
    EXPECT_FALSE(screen->video_panel->active_self());
}

// Switching the screen off ends the video as closed early; `rewarded` starts as true so that the
// false can only come from the callback.
TEST_F(AdScreen, AnAdGoesWithItsScreenAndTheGameGoesOn) {
    load({"admob"});
    bool rewarded = true;
    ads->show_rewarded_video([&](bool completed, const std::string&) { rewarded = completed; });
    screen->object().set_active(false);  // the scene unloads
    EXPECT_EQ(ads->showing(), TestAdMediation::Showing::Nothing);
    EXPECT_FALSE(rewarded);
    // The second ad is asked for while the screen is off. Turning the screen on and off with no
    // frame between gives the wait no time to run, yet the ad ends and the clock is released.
    request_interstitial("admob");
    screen->object().set_active(true);
    screen->object().set_active(false);
    EXPECT_EQ(ads->showing(), TestAdMediation::Showing::Nothing) << "even before its close button shows";
    EXPECT_FALSE(engine.time().held);
}

TEST_F(AdScreen, TheMessagesToAdsObjShowAndHideTheBanner) {
    load({"admob"});
    send_message(find_with_tag("ads_obj"), "show_banner", "fb");
    frames(1);
    EXPECT_TRUE(screen->banner_panel->active_self());
    EXPECT_FALSE(screen->banner_title->text.empty());
    send_message(find_with_tag("ads_obj"), "hide_banner");
    frames(1);
    EXPECT_FALSE(screen->banner_panel->active_self());
}

// Where the banner goes: the top edge in play, the bottom edge under a panel,
// the other edge (or, in play, the scene's own place) when a control or a
// filling bar stands there, and not at all when every place is taken. The
// controls dimmed beneath a panel do not count.
TEST_F(AdScreen, TheBannerKeepsClearOfEveryControl) {
    load({"admob"});
    screen->object().add_component<Canvas>()->reference_resolution = {1280, 720};
    UiRect* banner = screen->banner_panel->add_component<UiRect>();
    banner->size = {468, 56};
    // With pivot equal to anchor, `position` is the distance from that edge. At the top edge the
    // banner covers 0 to 56 and meets the 60 high button; at -86 it covers 86 to 142 below the
    // edge and clears it.
    banner->anchor = banner->pivot = {0.5f, 1.f};
    banner->position = {0.f, -86.f};  // the scene's place in play
    screen->banner_lift_under_panel = 2.f;

    GameObject* hud = object("HUD");
    hud->add_component<Canvas>()->reference_resolution = {1280, 720};
    const auto widget = [&](const char* name, GameObject* parent, Vec2 anchor, Vec2 size) {
        GameObject* o = object(name, false, parent);
        UiRect* rect = o->add_component<UiRect>();
        rect->anchor = rect->pivot = anchor;
        rect->size = size;
        return o;
    };
    GameObject* top_button = widget("Top Button", hud, {0.5f, 1.f}, {200, 60});
    top_button->add_component<Button>();
    // Covers 0 to 20 above the bottom and would meet the banner there, at 2 to 58. It belongs to
    // the HUD and not to the pause panel, so under that panel it must not count.
    GameObject* loading_bar = widget("Loading Bar", hud, {0.5f, 0.f}, {1280, 20});
    loading_bar->add_component<Image>()->fill_method = FillMethod::Horizontal;
    GameObject* pause = widget("Pause Panel", hud, {0.5f, 0.5f}, {1280, 720});
    pause->add_component<ModalPanel>();
    // Back and Close are children of the panel, so they are live controls while it is up, and
    // block one edge each.
    GameObject* back_button = widget("Back", pause, {0.5f, 0.f}, {200, 60});
    back_button->add_component<Button>();
    GameObject* close_button = widget("Close", pause, {0.5f, 1.f}, {200, 60});
    close_button->add_component<Button>();
    // The ad screen's own full-screen cards do not count as a panel of the game.
    object("Own Card", true, &screen->object())->add_component<ModalPanel>();
    send_message(find_with_tag("ads_obj"), "show_banner", "");

    struct Case {
        const char* what;
        std::vector<GameObject*> shown;
        bool on_screen;
        Vec2 anchor;
        Vec2 position;
    };
    const Vec2 top(0.5f, 1.f), bottom(0.5f, 0.f);
    // Under the panel the scene's own place is no third choice: with both edges taken the banner
    // is hidden, although the place at -86 would be free.
    for (const Case& c : {
             Case{"in play, nothing in the way: the top edge", {}, true, top, {0.f, 0.f}},
             Case{"a button at the top edge: the scene's place", {top_button}, true, top, {0.f, -86.f}},
             Case{"under a panel: the bottom edge", {pause}, true, bottom, {0.f, 2.f}},
             Case{"the panel's back button at the bottom: the top edge", {pause, back_button}, true, top, {0.f, 0.f}},
             Case{"a bar along the bottom is dimmed under the panel", {pause, loading_bar}, true, bottom, {0.f, 2.f}},
             Case{"the panel's buttons at both edges: no banner", {pause, back_button, close_button}, false, {}, {}},
         }) {
        for (GameObject* o : {top_button, loading_bar, pause, back_button, close_button}) o->set_active(false);
        for (GameObject* o : c.shown) o->set_active(true);
        frames(1);
        EXPECT_EQ(screen->banner_panel->active_self(), c.on_screen) << c.what;
        if (!c.on_screen) continue;
        EXPECT_EQ(banner->anchor, c.anchor) << c.what;
        // The pivot has to follow the anchor, or the same position would put the banner beyond the
        // edge.
        EXPECT_EQ(banner->pivot, c.anchor) << c.what;
        EXPECT_EQ(banner->position, c.position) << c.what;
    }
    EXPECT_TRUE(ads->is_banner_on_screen()) << "the network's banner stays up while ours waits for room";
}

class RewardOffer : public Mediation {
protected:
    // The offer, with the ad screen every scene holds, which plays the video out.
    reward_video_interface& offer() {
        // This screen has no widgets wired; it is here to carry real time to the video.
        object("Ad Screen")->add_component<TestAdScreen>();
        GameObject* button = object("Offer", false);
        auto* o = button->add_component<reward_video_interface>();
        gift_panel = object("Gift", false);
        o->panel_to_enable_for_reward = gift_panel;
        o->coins_text = object("Gift Coins")->add_component<TextLabel>();
        button->set_active(true);
        frames(1);
        return *o;
    }
    Ref<GameObject> gift_panel;
};

TEST_F(RewardOffer, AVideoClosedEarlyPaysNothingAndTheOfferStays) {
    load({"admob"});
    reward_video_interface& o = offer();
    o.is_any_panel_to_enable = true;
    o.how_much_coins_to_give = 50;
    o.double_coins_pressed();
    ads->advance(1.f);
    ads->close();
    EXPECT_EQ(prefs().get_int(pref_keys::total_coins), 0);
    EXPECT_FALSE(gift_panel->active_self());
    EXPECT_TRUE(o.object().active_self());
}

TEST_F(RewardOffer, AWatchedVideoGivesTheFixedGiftOnItsPanel) {
    load({"admob"});
    prefs().set_int(pref_keys::total_coins, 5);
    reward_video_interface& o = offer();
    o.is_any_panel_to_enable = true;
    o.how_much_coins_to_give = 50;
    o.double_coins_pressed();
    // The ad screen from offer() plays the video here, so time passes by frames and not by
    // advance(); the extra 0.2 s carries it past the end.
    real_seconds(ads->video_length() + 0.2f);
    EXPECT_EQ(prefs().get_int(pref_keys::total_coins), 55);
    EXPECT_TRUE(gift_panel->active_self());
    EXPECT_EQ(o.coins_text->text, "50");
    EXPECT_TRUE(o.object().active_self()) << "a gift offer stays";
}

TEST_F(RewardOffer, RandomGiftsRunFromTheStartUpToButNotIncludingTheEnd) {
    reward_video_interface& o = offer();
    o.is_any_panel_to_enable = true;
    o.random_coins_or_not = true;
    o.random_range_start = 10;
    o.random_range_end = 20;
    std::set<int> gifts;
    int total = 0;
    for (int i = 0; i < 400; ++i) {
        o.CompleteMethod(true, "admob");
        const int now = prefs().get_int(pref_keys::total_coins);
        // CompleteMethod is called directly to skip the video, and the gift is read as the
        // difference between two stored totals.
        gifts.insert(now - total);
        total = now;
    }
    // Ten different values from 10 to 19 mean that each of them came up. With even draws, the
    // chance that a given value is missing after 400 is 0.9^400, about 5e-19, so the check does
    // not hang on luck.
    EXPECT_EQ(*gifts.begin(), 10);
    EXPECT_EQ(*gifts.rbegin(), 19);
    EXPECT_EQ(gifts.size(), 10u);
}

TEST_F(RewardOffer, OnPhonesTheOfferShowsOnlyWhileAVideoIsReady) {
    // The platform is set before offer(), because the offer decides whether to show once it is
    // activated. With nothing loaded it switches itself off.
    engine.app().set_platform(Application::Platform::Android);
    reward_video_interface& o = offer();
    EXPECT_FALSE(o.object().active_self()) << "nothing loaded";
    load({"admob"});
    o.object().set_active(true);
    EXPECT_TRUE(o.object().active_self());
    engine.app().set_platform(Application::Platform::Desktop);
    // Taking the video away leaves the platform as the sole reason for the offer to stay, and
    // switching it off and on makes it decide afresh.
    ads->set_loaded("admob", false);
    o.object().set_active(false);
    o.object().set_active(true);
    EXPECT_TRUE(o.object().active_self()) << "the desktop leaves it as the scene set it";
}

}  // namespace
}  // namespace velkaro::test
