// House ads: the house interstitial on the network's event, the banner that
// changes with the screen, the rotating banner on real time, the rotating
// panel on game time, the more-games turn, the fallback banner, and the
// store pages their buttons open.
#include <gtest/gtest.h>

#include <set>

#include "ad_world.hpp"
#include "ads/ad_requests.hpp"
#include "ads/banner_handler_script.hpp"
#include "ads/custom_ad_panel.hpp"
#include "ads/custom_ad_static.hpp"
#include "ads/custom_banner.hpp"
#include "ads/custom_banner_timer.hpp"
#include "ads/custom_interstitial.hpp"
#include "ads/links.hpp"
#include "ads/more_games.hpp"
#include "ads/open_adv_games.hpp"
#include "platform/log.hpp"
#include "platform/ui.hpp"

namespace velkaro::test {
namespace {

using HouseAds = AdWorld;

TEST_F(HouseAds, TheNetworksEventShowsExactlyOneOfThreeHouseInterstitials) {
    ads->set_online(true);
    const auto list = objects("House Ad", 3);
    for (auto& ad : list) ad->set_active(true);
    GameObject* holder = object("House Interstitial", false);
    auto* house = holder->add_component<Custom_Interstitial>();
    // Given while the holder is off, because the component goes through Ads as soon as it is
    // switched on.
    house->Ads = list;
    holder->set_active(true);
    EXPECT_TRUE(shown(list).empty()) << "switching on hides them";
    std::set<int> seen;
    // With an even draw, the chance that 60 tries miss one of the three is about 3 * (2/3)^60,
    // less than one in ten billion.
    for (int i = 0; i < 60; ++i) {
        request_interstitial("");  // nothing loaded, online: the event
        ASSERT_EQ(shown(list).size(), 1u);
        seen.insert(shown(list)[0]);
    }
    EXPECT_EQ(seen.size(), 3u) << "chosen at random";
    house->close_btn();
    EXPECT_TRUE(shown(list).empty());
    holder->set_active(false);
    request_interstitial("");
    EXPECT_TRUE(shown(list).empty()) << "a switched-off house ad no longer listens";
}

TEST_F(HouseAds, TheHouseInterstitialsButtonsOpenTheStoreAndThePrivacyPage) {
    auto* house = object("House Interstitial")->add_component<Custom_Interstitial>();
    house->open_game("com.velkaro.taxirush");
    house->open_privacy();
    EXPECT_EQ(opened, (std::vector<std::string>{"https://play.example/details?id=com.velkaro.taxirush",
                                                "https://ads.example/privacy"}));
}

TEST_F(HouseAds, ScreenChangeWithNoHouseBannerDoesNothing) {
    // Drops the lines logged so far, so that the last check counts what this message logs and
    // nothing earlier.
    take_log_lines();
    ASSERT_EQ(find_with_tag("custom_banner"), nullptr);
    // find_with_tag returns null here and the null goes straight into send_message, which has to
    // ignore it without logging.
    send_message(find_with_tag("custom_banner"), "screen_change");
    EXPECT_TRUE(take_log_lines().empty());
}

TEST_F(HouseAds, TheScreenBannerIsEmptyWhenShownAndShowsOneOnScreenChange) {
    const auto list = objects("Banner", 3);
    GameObject* holder = object("House Banners", false);
    auto* banner = holder->add_component<custom_banner>();
    banner->banners = list;
    // The receiver is tagged before the holder is switched on, since the component looks up
    // ads_obj at that moment and keeps it in ads_Object.
    GameObject* receiver = object("Ad Screen");
    receiver->set_tag("ads_obj");
    holder->set_active(true);
    // The component tags its own holder, which is how find_with_tag reaches it with screen_change
    // below.
    EXPECT_EQ(holder->tag(), "custom_banner");
    EXPECT_EQ(banner->ads_Object.get(), receiver);
    EXPECT_TRUE(shown(list).empty());
    send_message(find_with_tag("custom_banner"), "screen_change");
    EXPECT_EQ(shown(list).size(), 1u);
    banner->close_btn_banner();
    EXPECT_TRUE(shown(list).empty());
}

// The press shows banner 0 at once, and the rotation then begins at 0 as well: its six turns give
// 0, 1, 2, 0, 1, 2. Banner 0 is therefore up for the first ten seconds, and seen holds one entry
// more than there are turns.
TEST_F(HouseAds, TheTimedBannerTurnsOverEveryFiveRealSecondsAlsoWhilePaused) {
    const auto list = objects("Banner", 3);
    GameObject* holder = object("Timed Banner", false);
    auto* timer = holder->add_component<custom_banner_timer>();
    timer->banners = list;
    holder->set_active(true);
    frames(1);
    EXPECT_EQ(holder->tag(), "custom_banner_timer");
    engine.set_time_scale(0.f);
    timer->on_btn_banner();
    std::vector<int> seen = shown(list);
    for (int step = 0; step < 6; ++step) {
        // 4.8 and 0.2 seconds make one five-second turn, with one look just before it is due and
        // one as it falls due. Real seconds go on at a time scale of 0.
        real_seconds(4.8f);
        ASSERT_EQ(shown(list), std::vector<int>{seen.back()}) << "not before 5 seconds";
        real_seconds(0.2f);
        ASSERT_EQ(shown(list).size(), 1u);
        seen.push_back(shown(list)[0]);
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 0, 1, 2, 0, 1, 2}));
    timer->close_btn_banner();
    EXPECT_TRUE(shown(list).empty());
    real_seconds(6.f);
    EXPECT_TRUE(shown(list).empty()) << "the rotation has stopped";
}

TEST_F(HouseAds, TheAdPanelKeepsItsGameWhileTheGameIsPaused) {
    const auto list = objects("Panel", 4);
    GameObject* holder = object("Ad Panel", false);
    holder->add_component<custom_ad_panel>()->panels = list;
    holder->set_active(true);
    ASSERT_EQ(shown(list).size(), 1u);
    const int first = shown(list)[0];
    engine.set_time_scale(0.f);
    bool changed = false;
    for (int i = 0; i < 40; ++i) {
        real_seconds(1.f);
        // Kept across the rounds, so a panel that changes and later changes back is still noticed.
        changed = changed || shown(list) != std::vector<int>{first};
    }
    EXPECT_FALSE(changed);
    engine.set_time_scale(1.f);
    std::set<int> seen;
    // 40 rounds of 5 seconds are 200 seconds of game time. Which panels come is left open; it is
    // enough that more than one of the four is seen.
    for (int i = 0; i < 40; ++i) {
        real_seconds(5.f);
        ASSERT_EQ(shown(list).size(), 1u);
        seen.insert(shown(list)[0]);
    }
    EXPECT_GT(seen.size(), 1u) << "it rotates once the game goes on";
}

TEST_F(HouseAds, MoreGamesEnabledFourTimesAfterItStartedShowsPanelsOneTwoZeroOne) {
    const auto list = objects("Game", 3);
    GameObject* holder = object("More Games", false);
    holder->add_component<more_games>()->games_panels = list;
    holder->set_active(true);
    // The frame lets more_games start, after which panel 0 is up. From then on each switching on
    // moves to the next panel.
    frames(1);
    EXPECT_EQ(shown(list), std::vector<int>{0});
    std::vector<int> seen;
    for (int i = 0; i < 4; ++i) {
        holder->set_active(false);
        holder->set_active(true);
        seen.push_back(shown(list).at(0));
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 0, 1}));
    // The static counter holds the panel to show next: it wraps after 2, and with panel 1 shown
    // last it stands at 2.
    EXPECT_EQ(more_games::counter, 2);
}

TEST_F(HouseAds, TheStaticTileCyclesThroughTheGamesOnGameTime) {
    GameObject* holder = object("Tile", false);
    auto* tile = holder->add_component<custom_ad_static>();
    GameObject* icon = object("Icon", true, holder);
    auto* picture = icon->add_component<Image>();
    tile->icon = icon;
    tile->game_name = object("Name", true, holder)->add_component<TextLabel>();
    tile->game_images = {engine.assets().picture("a"), engine.assets().picture("b")};
    tile->game_names = {"GAME A", "GAME B"};
    tile->games_links = {"com.a", "com.b"};
    holder->set_active(true);
    std::set<std::string> seen;
    for (int i = 0; i < 30; ++i) {
        // The index is worked out from pkg_id, and the picture and the name must match it, so the
        // three have to change together.
        const size_t at = tile->pkg_id == "com.a" ? 0 : 1;
        ASSERT_EQ(picture->picture, tile->game_images[at]);
        ASSERT_EQ(tile->game_name->text, tile->game_names[at]);
        seen.insert(tile->pkg_id);
        real_seconds(2.f);
    }
    EXPECT_EQ(seen, (std::set<std::string>{"com.a", "com.b"}));
    tile->open_link();
    EXPECT_EQ(opened.back(), "https://play.example/details?id=" + tile->pkg_id);
}

TEST_F(HouseAds, TheFallbackBannerStandsInOnlyWithoutANetworkBanner) {
    const auto list = objects("Banner", 3);
    GameObject* pause = object("Pause Panel", false);
    pause->add_component<BannerHandlerScript>()->Bannners_1 = list;
    pause->set_active(true);
    EXPECT_EQ(shown(list).size(), 1u);
    ads->set_loaded("admob", true);
    request_banner();
    // The fallback banner is decided when the panel is switched on, so the panel goes off and on
    // again to take the network's banner into account.
    pause->set_active(false);
    pause->set_active(true);
    EXPECT_TRUE(shown(list).empty());
}

// The house banners and the network's stand in the same place: only one shows.
TEST_F(HouseAds, AHouseBannerNeverStandsWithTheNetworksBanner) {
    const auto list = objects("Banner", 3);
    GameObject* holder = object("House Banners");
    holder->add_component<custom_banner>()->banners = list;
    GameObject* pause = object("Pause Panel", false);
    pause->add_component<BannerHandlerScript>()->Bannners_1 = list;
    ads->set_loaded("admob", true);
    frames(1);

    request_banner();
    send_message(holder, "screen_change");
    EXPECT_TRUE(shown(list).empty());

    request_banner_hidden();
    send_message(holder, "screen_change");
    ASSERT_EQ(shown(list).size(), 1u);
    // The house strip is already up at this point, so it has to come down without a new
    // screen_change; one frame is given for that.
    request_banner();  // the network's banner comes up later
    frames(1);
    EXPECT_TRUE(shown(list).empty());

    // The same once more for BannerHandlerScript, which shares the list with custom_banner; a
    // count of one also shows that the two do not both put up a banner.
    request_banner_hidden();
    pause->set_active(true);
    ASSERT_EQ(shown(list).size(), 1u);
    request_banner();
    frames(1);
    EXPECT_TRUE(shown(list).empty());
}

// In play the strip stands where the scene hung it (over the speedometer in
// the menu's layout, under the HUD's top row in a race); under a panel that
// takes the screen it drops to the bottom edge, below the panel's buttons,
// where the network's banner goes too.
TEST_F(HouseAds, UnderAPanelTheHouseBannerDropsToTheBottomEdge) {
    struct Hanging {
        Vec2 anchor, pivot, position;
    };
    // Both hangings are tried because the way down differs: on the 720 high holder the first
    // strip's lower edge is at 116 and the second's at 720 - 86 - 56 = 578, and both must end at
    // the same height.
    for (const Hanging& hung :
         {Hanging{{0.5f, 0.f}, {0.5f, 0.f}, {0.f, 116.f}}, Hanging{{0.5f, 1.f}, {0.5f, 1.f}, {0.f, -86.f}}}) {
        SCOPED_TRACE(hung.anchor.y == 0.f ? "hung from the bottom" : "hung from the top");
        const auto list = objects("Banner", 2);
        // The strips made by objects() hang under one parent, and it is this parent that is
        // checked for having moved.
        GameObject* holder = list[0]->parent();
        UiRect* holder_rect = holder->add_component<UiRect>();
        holder_rect->size = {1280.f, 720.f};
        for (const auto& strip : list) {
            auto* rect = strip->add_component<UiRect>();
            rect->anchor = hung.anchor;
            rect->pivot = hung.pivot;
            rect->position = hung.position;
            rect->size = {468.f, 56.f};
        }
        holder->add_component<custom_banner>()->banners = list;
        GameObject* pause = object("Pause Panel", false);
        pause->add_component<ModalPanel>();
        frames(1);
        send_message(holder, "screen_change");
        ASSERT_EQ(shown(list).size(), 1u);
        frames(1);
        EXPECT_EQ(holder_rect->position.y, 0.f);
        pause->set_active(true);
        frames(1);
        const UiRect* strip = list[size_t(shown(list).front())]->get_component<UiRect>();
        // Anchor and pivot are fractions of the holder's and the strip's height. With the holder
        // moved by h, the strip hung from the top gives h + 720 - 86 - 56 = h + 578, so h must be
        // the lift less 578.
        const float lower_edge = holder_rect->position.y + strip->anchor.y * holder_rect->size.y + strip->position.y -
                                 strip->pivot.y * strip->size.y;
        EXPECT_EQ(lower_edge, house_banner_lift_under_panel);
        pause->set_active(false);
        frames(1);
        EXPECT_EQ(holder_rect->position.y, 0.f);
        engine.destroy(holder);
        engine.destroy(pause);
        frames(1);
    }
}

// Our own strip keeps the network banner's rule: never over a control a
// player can reach. In play it stands where the scene hung it, else at the top
// edge, else at the bottom; under a panel at the bottom edge, else the top;
// with no room anywhere it waits below the screen. Its own buttons, and the
// controls dimmed beneath a panel, do not count.
TEST_F(HouseAds, TheHouseBannerKeepsClearOfEveryControl) {
    GameObject* canvas = object("Canvas");
    canvas->add_component<Canvas>()->reference_resolution = {1280, 720};
    // Made switched off, with anchor and pivot equal: a widget at position 0 lies flush against
    // that edge of its parent, and a negative y moves it down from the top.
    const auto widget = [&](const char* name, GameObject* parent, Vec2 anchor, Vec2 size, Vec2 position = {0, 0}) {
        GameObject* o = object(name, false, parent);
        UiRect* rect = o->add_component<UiRect>();
        rect->anchor = rect->pivot = anchor;
        rect->size = size;
        rect->position = position;
        return o;
    };
    const Vec2 top(0.5f, 1.f), bottom(0.5f, 0.f);
    GameObject* holder = widget("House Banners", canvas, {0.5f, 0.5f}, {1280, 720});
    holder->set_active(true);
    // Hung under the HUD's top row, as in a race; its own buttons stand inside it.
    GameObject* strip = widget("Strip", holder, top, {468, 56}, {0.f, -86.f});
    // A button inside the strip goes wherever the strip goes. If it counted as a control in the
    // way, no place on the screen would be free.
    GameObject* get = widget("Get", strip, {1.f, 0.5f}, {96, 44});
    get->add_component<Button>();
    get->set_active(true);
    holder->add_component<custom_banner>()->banners = {strip};
    UiRect* holder_rect = holder->get_component<UiRect>();

    // Reaches from 570 to 630 above the bottom edge, across the strip's hung place at 578 to 634.
    GameObject* under_top_row = widget("Timer Button", canvas, top, {200, 60}, {0.f, -90.f});
    under_top_row->add_component<Button>();
    // Takes 660 to 720, so it blocks the top edge, where the strip would need 664 to 720.
    GameObject* top_button = widget("Top Button", canvas, top, {200, 60});
    top_button->add_component<Button>();
    // A filled image with no Button: in play it still counts as something to keep clear of, and it
    // takes the lowest 30 units.
    GameObject* speed_bar = widget("Speed Bar", canvas, bottom, {600, 30});
    speed_bar->add_component<Image>()->fill_method = FillMethod::Horizontal;
    GameObject* pause = widget("Pause Panel", canvas, {0.5f, 0.5f}, {1280, 720});
    pause->add_component<ModalPanel>();
    // The panel's own buttons are its children and do count while it is up: this one blocks the
    // bottom edge, the next one the top.
    GameObject* back_button = widget("Back", pause, bottom, {200, 60});
    back_button->add_component<Button>();
    GameObject* close_button = widget("Close", pause, top, {200, 60});
    close_button->add_component<Button>();
    frames(1);
    send_message(holder, "screen_change");
    ASSERT_TRUE(strip->active_self());

    // Where the strip's lower edge stands above the screen's bottom edge (the holder spans the screen).
    const auto lower_edge = [&] { return holder_rect->position.y + 720.f - 86.f - 56.f; };
    struct Case {
        const char* what;
        std::vector<GameObject*> shown;
        float lower_edge;
    };
    // The heights come from the 720 high screen and the 56 high strip: 720 - 86 - 56 = 578 as
    // hung, 720 - 56 = 664 at the top edge. While it waits, the strip's upper edge lies the lift
    // below the screen, so its lower edge is another 56 down. The last case repeats the first, so
    // a strip that has waited must find its way back.
    for (const Case& c : {
             Case{"in play, nothing in the way: where the scene hung it", {}, 578.f},
             Case{"a button under the top row: the top edge", {under_top_row}, 664.f},
             Case{"buttons there and at the top edge: the bottom edge",
                  {under_top_row, top_button},
                  house_banner_lift_under_panel},
             Case{"and a bar along the bottom: it waits below the screen",
                  {under_top_row, top_button, speed_bar},
                  -56.f - house_banner_lift_under_panel},
             Case{"under a panel: the bottom edge", {pause}, house_banner_lift_under_panel},
             Case{"the panel's back button at the bottom: the top edge", {pause, back_button}, 664.f},
             Case{"the HUD's bar is dimmed under the panel", {pause, speed_bar}, house_banner_lift_under_panel},
             Case{"the panel's buttons at both edges: it waits",
                  {pause, back_button, close_button},
                  -56.f - house_banner_lift_under_panel},
             Case{"room again: back where the scene hung it", {}, 578.f},
         }) {
        // Everything goes off first, so a case does not inherit controls from the one before.
        for (GameObject* o : {under_top_row, top_button, speed_bar, pause, back_button, close_button})
            o->set_active(false);
        for (GameObject* o : c.shown) o->set_active(true);
        frames(1);
        // A waiting strip is moved out of sight, not switched off, so it stays active throughout.
        EXPECT_TRUE(strip->active_self()) << c.what;
        EXPECT_FLOAT_EQ(lower_edge(), c.lower_edge) << c.what;
    }
}

TEST_F(HouseAds, AdvertisedGamesOpenTheirPlatformsStorePage) {
    auto* opener = object("Opener")->add_component<open_adv_games>();
    // The same call takes a package name here and a bare number on iOS, and the platform at the
    // time of the call picks the store.
    opener->open_link("com.velkaro.nightdrift");
    engine.app().set_platform(Application::Platform::IPhone);
    opener->open_link("1100000003");
    EXPECT_EQ(opened, (std::vector<std::string>{"https://play.example/details?id=com.velkaro.nightdrift",
                                                "https://apps.example/app/id1100000003"}));
}

TEST_F(HouseAds, OutsideAddressesThatAreNotWebOrStorePagesAreRefused) {
    auto* banner = object("House Banners")->add_component<custom_banner>();
    for (const char* reply : {"file:///etc/passwd", "$(reboot)", "; rm -rf ~", "`id`", "javascript:alert(1)"}) {
        // This link can hold whatever a catalogue server replied, so more_game_pressed_1 has to
        // look at the address before it opens it.
        links::more_games_link1 = reply;
        banner->more_game_pressed_1();
    }
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(engine.app().opened_urls().empty());
}

}  // namespace
}  // namespace velkaro::test
