// The link registry per store kind and platform, the rate / more-games
// button, the rate-us popup, the share text on the clipboard, and the
// analytics reporters with their event names and values.
#include <gtest/gtest.h>

#include <fstream>

#include "ad_world.hpp"
#include "ads/level_complete_analytics.hpp"
#include "ads/level_fail_analytics.hpp"
#include "ads/level_start_analytics.hpp"
#include "ads/links.hpp"
#include "ads/rate_us_check.hpp"
#include "ads/rate_us_panel.hpp"
#include "ads/screen_resolution_analytics.hpp"
#include "ads/share.hpp"
#include "ads/store_open_analytics.hpp"
#include "platform/screen.hpp"
#include "platform/services/ad_consent.hpp"
#include "platform/store/prefs.hpp"
#include "platform/ui.hpp"
#include "scene/game_manager.hpp"
#include "state/pref_keys.hpp"
#include "state/statics.hpp"
#include "support/temp_dir.hpp"

namespace velkaro::test {
namespace {

class Engagement : public AdWorld {
protected:
    void SetUp() override {
        AdWorld::SetUp();
        Settings& s = engine.settings();
        s.set("android_app_link", "https://play.example/details?id=com.velkaro.game");
        s.set("android_more_games", "https://play.example/developer?id=Velkaro");
        s.set("amazon_app_link", "https://amazon.example/dl?p=com.velkaro.game");
        s.set("amazon_more_games", "https://amazon.example/dl?s=Velkaro&showAll=1");
        s.set("ios_rate_app", "111");
        s.set("ios_more_app", "222");
        s.set("privacy_link", "https://velkaro.example/privacy");
    }
    // The object is made switched off so that plate_form is set before links first runs, and one
    // frame then lets it finish. The addresses land in static members, so a later call writes over
    // the same strings.
    links& registry(StoreKind kind) {
        GameObject* holder = object("Links", false);
        auto* l = holder->add_component<links>();
        l->plate_form = kind;
        holder->set_active(true);
        frames(1);
        return *l;
    }
};

TEST_F(Engagement, TheLinkRegistryFollowsTheStoreKindAndIosOverridesIt) {
    struct Case {
        StoreKind kind;
        Application::Platform platform;
        const char* rate;
        const char* more;
        const char* more1;
    };
    const Case cases[] = {
        {StoreKind::android, Application::Platform::Android, "https://play.example/details?id=com.velkaro.game",
         "https://play.example/developer?id=Velkaro", "https://play.example/developer?id=Velkaro"},
        {StoreKind::amazon, Application::Platform::Android, "https://amazon.example/dl?p=com.velkaro.game",
         "https://amazon.example/dl?s=Velkaro&showAll=1", "before"},
        {StoreKind::amazon, Application::Platform::IPhone, "https://apps.example/app/id111",
         "https://apps.example/app/id222", "https://apps.example/app/id222"},
        {StoreKind::android, Application::Platform::IPhone, "https://apps.example/app/id111",
         "https://apps.example/app/id222", "https://apps.example/app/id222"},
    };
    for (const Case& c : cases) {
        // The second more-games link is reset for each round, because amazon on Android leaves it
        // alone and would otherwise show the value of the round before. There it must still read
        // "before"; the other three rounds replace it.
        links::more_games_link1 = "before";
        engine.app().set_platform(c.platform);
        registry(c.kind);
        EXPECT_EQ(links::rate_us_link, c.rate);
        EXPECT_EQ(links::more_games_link, c.more);
        EXPECT_EQ(links::more_games_link1, c.more1);
        EXPECT_EQ(links::privacy_link, "https://velkaro.example/privacy");
    }
}

class RateButton : public Engagement {
protected:
    // The registry comes first, so the addresses are in place when the button needs them. The
    // holder stays switched off until the icon and both pictures are assigned, since rate_us_check
    // uses them for its first look; the frame lets that finish.
    rate_us_check& button() {
        registry(StoreKind::android);
        GameObject* holder = object("Rate Button", false);
        clicks = holder->add_component<Button>();
        caption = object("Caption", true, holder)->add_component<TextLabel>();
        icon = holder->add_component<Image>();
        auto* check = holder->add_component<rate_us_check>();
        check->icon = icon;
        check->rate_us_sprite = engine.assets().picture("icon_rate_us");
        check->more_games_sprite = engine.assets().picture("icon_more_games");
        holder->set_active(true);
        frames(1);
        return *check;
    }
    Button* clicks = nullptr;
    TextLabel* caption = nullptr;
    Image* icon = nullptr;
};

TEST_F(RateButton, NeverAskedRatesAndNoTurnsItIntoMoreGames) {
    // -1 means not yet answered and leads to the rating page; 0 means the player said no and leads
    // to more games.
    prefs().set_int(pref_keys::yes_no_rate_us, -1);
    rate_us_check& check = button();
    EXPECT_EQ(caption->text, "RATE US");
    EXPECT_EQ(icon->picture, check.rate_us_sprite);
    clicks->click();
    EXPECT_EQ(opened.back(), links::rate_us_link);

    // The preference changes without the button being told: the click must read it afresh, and
    // Do_Rate_Us_Things brings the caption and icon up to date.
    prefs().set_int(pref_keys::yes_no_rate_us, 0);
    clicks->click();
    EXPECT_EQ(opened.back(), links::more_games_link) << "the click decides at the moment of the click";
    check.Do_Rate_Us_Things();
    EXPECT_EQ(caption->text, "MORE GAMES");
    EXPECT_EQ(icon->picture, check.more_games_sprite);
    EXPECT_EQ(opened.size(), 2u) << "a refresh leaves one listener";
}

TEST_F(Engagement, TheRatePopupOpensTheRatingPageAndRecordsTheInGamePress) {
    registry(StoreKind::android);
    GameObject* popup = object("Rate Popup");
    auto* panel = popup->add_component<rate_us_panel>();
    // is_rate_us is a static flag that is true while the popup is up; both in-game ways out have
    // to leave it false.
    EXPECT_TRUE(rate_us_panel::is_rate_us);
    panel->rate_us_ingame_pressed();
    EXPECT_FALSE(rate_us_panel::is_rate_us);
    EXPECT_FALSE(popup->active_self());
    EXPECT_EQ(prefs().get_int(pref_keys::rate_us_pressed), 1);
    EXPECT_EQ(opened, std::vector<std::string>{links::rate_us_link});
    // The rating press switched the popup off, so it is shown again before the other way out is
    // tried.
    popup->set_active(true);
    panel->close_ingame_pressed();
    EXPECT_FALSE(rate_us_panel::is_rate_us);
    panel->close_main_menu_pressed();
    EXPECT_TRUE(engine.app().quit_requested());
}

TEST_F(Engagement, TheShareTextCarriesTheRatingLinkAfterItsTrailingSpace) {
    // An empty link leaves the bare sentence, whose closing space is what separates it from the
    // address otherwise.
    links::rate_us_link = "";
    EXPECT_EQ(Share::share_text(), "Try this game as a challenge ");
    links::rate_us_link = "https://play.example/details?id=com.velkaro.game";
    // Starts switched off, so that finding it active later is the work of share_game().
    GameObject* notice = object("Share Notice", false);
    auto* share = object("Share")->add_component<Share>();
    share->notice = notice;
    share->notice_text = object("Notice Text", true, notice)->add_component<TextLabel>();
    share->share_game();
    ASSERT_EQ(share_sheet().shared().size(), 1u);
    const SharedText& shared = share_sheet().shared()[0];
    EXPECT_EQ(shared.headline, "Velkaro");
    EXPECT_EQ(shared.subject, "Real awesome game");
    EXPECT_EQ(shared.text, "Try this game as a challenge https://play.example/details?id=com.velkaro.game");
    // Headless there is no clipboard, and the notice says so.
    EXPECT_TRUE(notice->active_self());
    EXPECT_EQ(share->notice_text->text, "COULD NOT REACH THE CLIPBOARD");
    real_seconds(3.1f);
    EXPECT_FALSE(notice->active_self());
    engine.app().set_platform(Application::Platform::IPhone);
    share->share_game();
    EXPECT_EQ(share_sheet().shared().size(), 1u) << "no share sheet of ours on iOS";
}

class Analytics : public Engagement {
protected:
    std::vector<std::string> events() const { return analytics().lines(); }
};

TEST_F(Analytics, EachReporterSendsItsEventWithItsValues) {
    GameManager::level_no = 7;
    object("Start")->add_component<level_Start_analytics>();
    // The reporter sends the size it finds when it runs, so the size is set before the component
    // is added.
    engine.screen().width = 1280;
    engine.screen().height = 720;
    object("Screen")->add_component<screen_resolution_analytics>();
    frames(1);
    object("Fail Panel")->add_component<level_fail_analytics>();
    object("Store Panel")->add_component<store_open_analytics>();
    // The list is in sending order. The closing space in the resolution event's name and the key
    // Width*Height are part of the data and are compared letter for letter.
    EXPECT_EQ(events(), (std::vector<std::string>{
                            R"({"event":"Level_Start","values":{"level_number":7}})",
                            R"({"event":"ScreenResolution ","values":{"Width*Height":"1280x720"}})",
                            R"({"event":"Level_Fail","values":{"level_number":7}})",
                            R"({"event":"store_opened","values":{"store_type":"soft_currency"}})",
                        }));
}

// The frame-rate meter's running sums by their registered names, with a
// stand-in where the meter is not in the build yet.
void set_frame_rate_sums(float sum, float count) {
    // Static, so that the floats registered here are still there after the function returns.
    static float stand_ins[2] = {0.f, 0.f};
    StaticsRegistry& statics = StaticsRegistry::instance();
    // Each name is looked up on its own, so a sum that is already registered is kept and used, and
    // a second call registers nothing.
    if (!statics.find("HUDFPS.frame_rates")) statics.add("HUDFPS.frame_rates", stand_ins[0]);
    if (!statics.find("HUDFPS.frame_counter")) statics.add("HUDFPS.frame_counter", stand_ins[1]);
    statics.find("HUDFPS.frame_rates")->set(Value(sum));
    statics.find("HUDFPS.frame_counter")->set(Value(count));
}

TEST_F(Analytics, ALevelCompletePanelShownTwiceReportsTwiceWithTheAverageFrameRate) {
    GameManager::level_no = 3;
    // The sums outlive a test, so they are put to zero first. With a count of 0 there is nothing
    // to divide by, and the reported rate has to be 0.
    set_frame_rate_sums(0.f, 0.f);
    GameObject* panel = object("Success Panel", false);
    panel->add_component<level_complete_analytics>();
    panel->set_active(true);  // before any frame-rate sample: 0
    // A sum of 119 over 2 samples averages 59.5, which the second showing sends as 59.
    set_frame_rate_sums(119.f, 2.f);
    // Switching off sends nothing and switching on sends two events, so two showings make four
    // lines.
    panel->set_active(false);
    panel->set_active(true);
    const auto lines = events();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], R"({"event":"Level_Complete","values":{"level_number":3}})");
    EXPECT_EQ(lines[1], R"({"event":"frame_rate","values":{"value":0}})");
    EXPECT_EQ(lines[2], lines[0]);
    EXPECT_EQ(lines[3], R"({"event":"frame_rate","values":{"value":59}})") << "59.5 truncated";
}

TEST_F(Analytics, EventsAreFlushedLineByLineAndANoToConsentStopsThem) {
    TempDir dir;
    install_analytics(dir.path() / "analytics.jsonl");
    analytics().custom_event("Level_Start", {{"level_number", 1}});
    {
        // The file is read while the service is still installed, so the line cannot have got there
        // by a flush at shutdown. The block closes the reader before the next event is sent.
        std::ifstream in(dir.path() / "analytics.jsonl");
        std::string line;
        ASSERT_TRUE(std::getline(in, line)) << "on disk at once";
        EXPECT_EQ(line, R"({"event":"Level_Start","values":{"level_number":1}})");
    }
    // The refusal counts from the next event on: the line already written stays, so the file still
    // holds one.
    store_consent(false);
    analytics().custom_event("Level_Start", {{"level_number", 2}});
    EXPECT_EQ(analytics().file_lines().size(), 1u);
}

}  // namespace
}  // namespace velkaro::test
