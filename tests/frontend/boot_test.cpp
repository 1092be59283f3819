// The boot scene: first-run defaults, the consent question on the first run
// only, the preloading bar and the main menu it releases.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <memory>
#include <thread>

#include "frontend/fake_loading.hpp"
#include "frontend/preloadingscene.hpp"
#include "platform/engine.hpp"
#include "platform/game_object.hpp"
#include "platform/log.hpp"
#include "platform/scene_manager.hpp"
#include "platform/services/ad_service.hpp"
#include "platform/store/prefs.hpp"
#include "platform/ui.hpp"
#include "state/statics.hpp"
#include "support/fresh_run.hpp"
#include "support/temp_dir.hpp"

namespace velkaro::test {
namespace {

const std::filesystem::path fixtures = std::filesystem::path(VELKARO_SOURCE_DIR) / "tests/frontend/fixtures";
constexpr float frame = 1.f / 60.f;

// Each test calls start() first, since the helpers below read the engine it makes. The stored
// preferences are not part of the engine, so a second start() acts as the player's next run.
class Boot : public FreshRun {
protected:
    // Starts the boot scene of a run (`development`: a development build).
    void start(bool development = false) {
        engine = std::make_unique<Engine>(fixtures);
        // Set before the scene loads, because the boot scene picks its defaults by this value.
        engine->settings().set("development_build", development ? "true" : "false");
        engine->scenes().scan(fixtures / "scenes");
        ASSERT_TRUE(engine->scenes().load("Boot"));
        // One frame runs before the tests look at the scene, so they see the panels and stored
        // defaults as the first frame leaves them.
        engine->tick(frame);
        boot = engine->find("Boot")->get_component<preloadingscene>();
    }
    // Frames of play, the background load given its time before each.
    void play_seconds(float seconds) {
        // Rounded to the nearest frame: 0.1 seconds is 6 frames even if the division comes out a
        // little under 6.
        for (int i = 0; i < int(seconds / frame + 0.5f); ++i) {
            // Waiting here keeps the frame counts independent of how fast the loading thread is.
            engine->scenes().wait_for_background_load();
            engine->tick(frame);
        }
    }
    // find_any also returns objects that are switched off, which the tests need in order to read
    // active_self() as false.
    GameObject* consent() const { return engine->find_any("Canvas/Consent"); }
    GameObject* preloading() const { return engine->find_any("Canvas/Preloading"); }
    float bar() const { return engine->find_any("Canvas/Preloading/Bar")->get_component<Image>()->fill_amount; }
    void answer(const char* button) {
        engine->find("Canvas/Consent/" + std::string(button))->get_component<Button>()->click();
    }

    std::unique_ptr<Engine> engine;
    preloadingscene* boot = nullptr;
};

TEST_F(Boot, FirstRunAsksForConsentWhileTheMenuLoadsBehind) {
    start();
    EXPECT_TRUE(consent()->active_self());
    EXPECT_FALSE(preloading()->active_self());
    // 600 frames with the question left open: neither the panel nor the active scene may change.
    play_seconds(10.f);  // nothing times out
    EXPECT_TRUE(consent()->active_self());
    EXPECT_EQ(engine->scenes().active_name(), "Boot");
    ASSERT_NE(boot->asyncOperation, nullptr);
    EXPECT_EQ(boot->asyncOperation->progress(), 0.9f);  // ready and held back

    answer("No");
    EXPECT_FALSE(consent()->active_self());
    EXPECT_TRUE(preloading()->active_self());
    AdService* ads = engine->find("Ads")->get_component<AdService>();
    EXPECT_TRUE(ads->initialized());
    // Having an answer and having consent are separate: after "No" the first is true and the
    // second false.
    EXPECT_TRUE(ads->has_consent_answer());
    EXPECT_FALSE(ads->user_consent());
}

TEST_F(Boot, TheBarFillsOverTheStoredTimeThenTheMenuComesUp) {
    start();
    answer("Yes");
    // The stored time is 6 seconds by default, so 3 seconds fill half the bar. The tolerance of
    // 0.02 allows about 7 frames either way.
    play_seconds(3.f);
    EXPECT_NEAR(bar(), 0.5f, 0.02f);
    EXPECT_EQ(engine->scenes().active_name(), "Boot");
    // Now at 5.9 seconds, just short of the end. The next 0.2 seconds lead to 6.1 and past it.
    play_seconds(2.9f);
    EXPECT_EQ(engine->scenes().active_name(), "Boot");
    play_seconds(0.2f);
    EXPECT_EQ(engine->scenes().active_name(), "Main_Menu");
    EXPECT_NE(engine->find("Menu Title"), nullptr);
}

TEST_F(Boot, ALaterRunGoesStraightToTheBar) {
    start();
    answer("Yes");
    // A new engine replaces the first one, but the answer is in the store, so no question is
    // asked.
    start();  // the next run, same store
    EXPECT_FALSE(consent()->active_self());
    EXPECT_TRUE(preloading()->active_self());
    EXPECT_TRUE(engine->find("Ads")->get_component<AdService>()->user_consent());
}

TEST_F(Boot, NowStartReleasesTheMenuAtOnce) {
    start();
    // Called with the consent question still open: the menu comes up within six frames, without an
    // answer or the six seconds of the bar.
    boot->now_start();
    play_seconds(0.1f);
    EXPECT_EQ(engine->scenes().active_name(), "Main_Menu");
}

TEST_F(Boot, FirstRunDefaultsAreWrittenOnlyWhereAbsent) {
    // Written before the start, as a player's earlier values would be. They must survive, while
    // the keys that are absent get their defaults.
    prefs().set_int("total_coins", 345);
    prefs().set_float("music_value", 0.25f);
    start();
    const PrefsStore& store = prefs();
    EXPECT_EQ(store.get_int("total_coins"), 345);
    EXPECT_EQ(store.get_float("music_value"), 0.25f);
    EXPECT_TRUE(store.has_key("which_country"));
    EXPECT_EQ(store.get_string("which_country"), "");
    EXPECT_EQ(store.get_float("fake_loading_time_factor"), 6.f);
    EXPECT_EQ(store.get_float("level_end_total_fps"), 30.f);
    EXPECT_EQ(store.get_float("sen_value"), 0.5f);
    EXPECT_EQ(store.get_int("air_strike_count"), 1);
    EXPECT_EQ(store.get_int("medic_pack_count"), 2);
    EXPECT_EQ(store.get_int("yes_no_rate_us"), -1);
    EXPECT_EQ(store.get_int("grenade_count"), 2);
    EXPECT_EQ(store.get_int("rocket_count"), 5);
    EXPECT_EQ(store.get_int("tut"), 0);
    // Shows that the 0 above is really stored and not just what a read gives back.
    EXPECT_TRUE(store.has_key("tut"));
    EXPECT_EQ(store.get_int("rate_us_pressed"), 0);
    EXPECT_EQ(store.get_float("sound_value"), 1.f);
}

// The boot scene of the fixtures, its controller's scene data amended.
std::filesystem::path boot_scenes_with(const TempDir& dir, const std::string& controller_fields) {
    std::ifstream in(fixtures / "scenes/Boot.json");
    // The extra parentheses around the first iterator keep this from being read as a function
    // declaration.
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string key = R"("preloadingscene": {)";
    // The new fields go right behind the opening brace, followed by a comma, so the controller
    // must already have at least one field. The key must match the file's spacing: if it is not
    // found, replace throws out_of_range.
    text.replace(text.find(key), key.size(), key + controller_fields + ", ");
    dir.write("scenes/Boot.json", text);
    // The menu is copied too because the boot scene loads it, and the engine scans only this
    // folder. copy_file makes no folders, so the write above has to come first.
    std::filesystem::copy_file(fixtures / "scenes/Main_Menu.json", dir / "scenes/Main_Menu.json");
    return dir / "scenes";
}

TEST_F(Boot, StartingCoinsAndTheCountryRuleByBuild) {
    // Declared outside the loop because the modest cases load their scenes from this folder.
    TempDir modest_dir;
    const auto modest_scenes = boot_scenes_with(modest_dir, R"("doNotIncreaseCoins": true)");
    struct Case {
        bool development;
        bool modest;
        int coins;
        bool ignore_country;
    };
    // The modest flag counts only in a development build, where it turns 999999 coins into 20;
    // otherwise the player starts with 10 either way. The country rule follows the build alone.
    for (const Case c : {Case{false, false, 10, false}, Case{true, false, 999999, true}, Case{true, true, 20, true},
                         Case{false, true, 10, false}}) {
        SCOPED_TRACE(::testing::Message() << "development " << c.development << ", modest " << c.modest);
        // Each case needs an empty store: defaults are written only where absent, so the 10 coins
        // of the first case would otherwise stay for the second.
        install_prefs(std::make_unique<PrefsStore>(PrefsStore::in_memory()));
        // Static members such as ignore_country outlive an engine, so they are reset before the
        // next run.
        StaticsRegistry::instance().reset_all();
        engine = std::make_unique<Engine>(fixtures);
        engine->settings().set("development_build", c.development ? "true" : "false");
        engine->scenes().scan(c.modest ? modest_scenes : fixtures / "scenes");
        ASSERT_TRUE(engine->scenes().load("Boot"));
        engine->tick(frame);
        EXPECT_EQ(prefs().get_int("total_coins"), c.coins);
        EXPECT_EQ(preloadingscene::ignore_country, c.ignore_country);
    }
}

TEST_F(Boot, AZeroLengthBarReleasesOnItsFirstFrame) {
    // Stored before the start, so the default of 6 seconds does not replace it.
    prefs().set_float("fake_loading_time_factor", 0.f);
    start();
    answer("Yes");
    play_seconds(2 * frame);
    EXPECT_EQ(engine->scenes().active_name(), "Main_Menu");
}

}  // namespace
}  // namespace velkaro::test
