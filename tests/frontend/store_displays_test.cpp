// The count displays: each type shows its stored count, the star total, the
// refresh on showing, and the displays of the main menu after a first start.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "frontend/preloadingscene.hpp"
#include "frontend/show_values.hpp"
#include "platform/engine.hpp"
#include "platform/game_object.hpp"
#include "platform/log.hpp"
#include "platform/scene_manager.hpp"
#include "platform/store/prefs.hpp"
#include "platform/ui.hpp"
#include "presentation/components_by_name.hpp"
#include "state/pref_keys.hpp"
#include "state/statics.hpp"
#include "support/fresh_run.hpp"

namespace velkaro::test {
namespace {

const std::filesystem::path fixtures = std::filesystem::path(VELKARO_SOURCE_DIR) / "tests/frontend/fixtures/store";
constexpr float frame = 1.f / 60.f;

// Works on the main menu of the store fixtures. label() tells what a display has on screen,
// display() gives the component behind it, so that tests can alter its type or label.
class ShowValues : public FreshRun {
protected:
    // Loads no scene yet, so a test can store its counts before the displays first read them.
    void SetUp() override { engine.scenes().scan(fixtures / "scenes"); }

    void load_menu() {
        ASSERT_TRUE(engine.scenes().load("Main_Menu"));
        // The displays fill their labels when they start, which takes this frame.
        engine.tick(frame);
    }
    std::string label(const std::string& display) const {
        return engine.find_any("Canvas/" + display)->get_component<TextLabel>()->text;
    }
    show_values& display(const std::string& name) const {
        return *engine.find_any("Canvas/" + name)->get_component<show_values>();
    }

    Engine engine{fixtures};
};

TEST_F(ShowValues, EachTypeShowsItsStoredCount) {
    prefs().set_int(pref_keys::total_coins, 1234);
    prefs().set_int(pref_keys::medic_pack_count, 4);
    prefs().set_int(pref_keys::air_strike_count, 7);
    prefs().set_int(pref_keys::grenade_count, 9);
    load_menu();
    struct Case {
        const char* display;
        const char* shown;
    };
    for (const Case c : {Case{"Coins", "1234"}, Case{"Medic", "4"}, Case{"Air", "7"}, Case{"Grenade", "9"}}) {
        SCOPED_TRACE(c.display);
        EXPECT_EQ(label(c.display), c.shown);
        // A display reads all four counts whatever its type; the type decides which of them goes
        // on the label.
        const show_values& d = display(c.display);
        EXPECT_EQ(d.coins_count, 1234);
        EXPECT_EQ(d.medic, 4);
        EXPECT_EQ(d.airstrike, 7);
        EXPECT_EQ(d.grenade, 9);
    }
    EXPECT_EQ(label("Stars"), "0");  // no star strings yet
}

TEST_F(ShowValues, AbsentCountsShowZero) {
    load_menu();
    for (const char* d : {"Coins", "Medic", "Air", "Grenade", "Stars"}) EXPECT_EQ(label(d), "0") << d;
}

TEST_F(ShowValues, EveryDisplayShowsAgainWhenAsked) {
    load_menu();
    // Fetched while still shown; after the next line the object is hidden.
    GameObject* hidden = engine.find("Canvas/Air");
    hidden->set_active(false);
    prefs().set_int(pref_keys::total_coins, 55);
    prefs().set_int(pref_keys::air_strike_count, 3);
    EXPECT_EQ(label("Coins"), "0");  // displays show only when told
    // Must reach inactive displays too, as the one for air strikes would otherwise keep its old
    // "0".
    refresh_count_displays();
    EXPECT_EQ(label("Coins"), "55");
    EXPECT_EQ(label("Air"), "3");  // hidden displays too
}

TEST_F(ShowValues, ADisplayShowsAfreshWhenItIsShown) {
    load_menu();
    GameObject* medic = engine.find("Canvas/Medic");
    medic->set_active(false);
    prefs().set_int(pref_keys::medic_pack_count, 6);
    // No tick follows: becoming active is enough to read the store and write the label.
    medic->set_active(true);
    EXPECT_EQ(label("Medic"), "6");
}

TEST_F(ShowValues, TheStarTotalSumsTheDigitsOfThreeStrings) {
    // 31 characters, of which the first is skipped. Thirty threes make 90, and three such strings
    // 270.
    const std::string thirty_threes = "x" + std::string(30, '3');
    struct Case {
        const char* name;
        std::string first, second, third;
        int total;
    };
    // A worked row: thirty letters give -30, twenty-nine twos give 58 and the dash -1, so the
    // total is 27. In the short row "x12" gives 1 + 2, the empty string nothing, and "5" nothing
    // either, being a skipped first character.
    const Case cases[] = {
        {"full strings", thirty_threes, thirty_threes, thirty_threes, 270},
        {"the first character is skipped", "9" + std::string(30, '1'), std::string(31, '0'), std::string(31, '0'), 30},
        {"a non-digit counts minus one", "0" + std::string(30, 'a'), "0" + std::string(29, '2') + "-",
         std::string(31, '0'), -30 + 58 - 1},
        {"characters after the thirtieth are not counted", "0" + std::string(30, '1') + "99999", std::string(31, '0'),
         std::string(31, '0'), 30},
        {"a short string counts what it has", "x12", "", "5", 3},
        {"absent strings", "", "", "", 0},
    };
    load_menu();
    show_values& stars = display("Stars");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prefs().set_string(pref_keys::stars_value1, c.first);
        prefs().set_string(pref_keys::stars_value2, c.second);
        prefs().set_string(pref_keys::stars_value3, c.third);
        // Called on the same display for each row, so the total has to start from zero again
        // rather than add to the last one.
        stars.show();
        EXPECT_EQ(stars.total_str, c.total);
        EXPECT_EQ(label("Stars"), std::to_string(c.total));
    }
}

TEST_F(ShowValues, AnUnknownTypeLeavesTheLabel) {
    load_menu();
    show_values& coins = display("Coins");
    // A value outside the known types. The label keeps the "0" from the load although 42 coins are
    // stored by then.
    coins.type = value_type(9);
    prefs().set_int(pref_keys::total_coins, 42);
    take_log_lines();
    coins.show();
    EXPECT_EQ(label("Coins"), "0");
    const auto lines = take_log_lines();
    // Looks for the message among the lines instead of counting them, so other lines may stand
    // beside it.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "select your type"), lines.end());
}

TEST_F(ShowValues, ADisplayWithoutALabelOnlyReads) {
    load_menu();
    show_values& coins = display("Coins");
    // The count is still read into coins_count; the label in the scene keeps its earlier text
    // because the display no longer holds it.
    coins.text = nullptr;
    prefs().set_int(pref_keys::total_coins, 8);
    coins.show();
    EXPECT_EQ(coins.coins_count, 8);
    EXPECT_EQ(label("Coins"), "0");
}

TEST_F(ShowValues, AGrenadeDisplayInTheMainMenuShowsTwoAfterTheFirstStart) {
    ASSERT_TRUE(engine.scenes().load("Store_Boot"));
    engine.tick(frame);
    engine.find("Boot")->get_component<preloadingscene>()->now_start();
    // Gives the start at most 600 frames, ten seconds of game time. Waiting for the background
    // load before each tick keeps the result independent of how fast the disk is.
    for (int f = 0; f < 600 && engine.scenes().active_name() != "Main_Menu"; ++f) {
        engine.scenes().wait_for_background_load();
        engine.tick(frame);
    }
    // Tells a loop that ran out of frames from one that reached the menu.
    ASSERT_EQ(engine.scenes().active_name(), "Main_Menu");
    // One more frame for the displays of the scene just entered.
    engine.tick(frame);
    // The test stores no counts, so the 2 grenades and 10 coins are what the first start itself
    // writes.
    EXPECT_EQ(label("Grenade"), "2");
    EXPECT_EQ(label("Coins"), "10");
}

}  // namespace
}  // namespace velkaro::test
