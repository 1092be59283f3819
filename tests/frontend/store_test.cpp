// The item store and the not-enough-coins panel: buying packs, the hand-over
// when coins run short, the tabs, closing back to the panel that opened the
// store, and the pause while the store is open in a gameplay scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "frontend/nec_selection.hpp"
#include "frontend/purchase_meta.hpp"
#include "frontend/store_selection.hpp"
#include "hud/store_item_controller.hpp"
#include "platform/engine.hpp"
#include "platform/game_object.hpp"
#include "platform/log.hpp"
#include "platform/scene_manager.hpp"
#include "platform/store/prefs.hpp"
#include "platform/ui.hpp"
#include "scene/game_manager.hpp"
#include "state/pref_keys.hpp"
#include "state/statics.hpp"
#include "support/fresh_run.hpp"

namespace velkaro::test {

// Stands in for the click sound on the camera and the house banner.
class StoreListener final : public Component {
public:
    // Counts since the scene was loaded. Tests that open the store repeatedly therefore compare
    // with a count taken before.
    int clicks = 0;
    int screen_changes = 0;
    void Click() { ++clicks; }
    void screen_change() { ++screen_changes; }
    // Messages are sent by name, so the methods have to be listed under the names the senders use.
    static void describe(Description<StoreListener>& d) {
        d.operation("Click", &StoreListener::Click).operation("screen_change", &StoreListener::screen_change);
    }
};
// Makes the type known by name, so the fixture scenes can place it on the camera and on the
// banner.
VELKARO_TEST_COMPONENT(StoreListener);

namespace {

const std::filesystem::path fixtures = std::filesystem::path(VELKARO_SOURCE_DIR) / "tests/frontend/fixtures/store";
constexpr float frame = 1.f / 60.f;

// Asks for a whole line, equal to the last character; other lines may be present.
bool has_line(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Shared by the menu and the gameplay tests, which differ in the scene they load. The object
// pointers are taken in load() and belong to that scene.
class StoreScene : public FreshRun {
protected:
    void SetUp() override {
        FreshRun::SetUp();
        engine.scenes().scan(fixtures / "scenes");
    }

    // The store and the coins panel may be hidden at first, hence find_any. Both are checked for
    // null here because the tests use them without asking again.
    void load(const std::string& scene) {
        ASSERT_TRUE(engine.scenes().load(scene));
        engine.tick(frame);
        store_object = engine.find_any("Canvas/Store");
        ASSERT_NE(store_object, nullptr);
        store = store_object->get_component<store_selection>();
        nec_object = engine.find_any("Canvas/Nec");
        ASSERT_NE(nec_object, nullptr);
    }
    // As a menu opens the store over itself.
    void open_store_over(const std::string& panel_path) {
        // Shows the store, tells it which panel it covers, and only then hides that panel. From
        // here on the panel comes back only if something shows it. The tick lets the store and the
        // buttons on its open tab start.
        GameObject* panel = engine.find_any(panel_path);
        store_object->set_active(true);
        engine.send_message(*store_object, "set_prev_panel", panel);
        panel->set_active(false);
        engine.tick(frame);
    }
    // Goes through the button itself, so the scene's wiring is tested along with the method. A
    // click that the button refuses fails the test.
    void press(const std::string& path) {
        GameObject* o = engine.find(path);
        ASSERT_NE(o, nullptr) << path;
        ASSERT_TRUE(o->get_component<Button>()->click()) << path;
    }
    std::string label(const std::string& path) const { return engine.find_any(path)->get_component<TextLabel>()->text; }
    int clicks() const { return engine.find_with_tag("MainCamera")->get_component<StoreListener>()->clicks; }
    bool shown(const std::string& path) const { return engine.find_any(path)->active_self(); }
    std::vector<bool> tabs_shown() const {
        std::vector<bool> out;
        // A slot of the list may be empty; it counts as not shown, which keeps the result as long
        // as the list.
        for (const Ref<GameObject>& tab : store->store_item_active) out.push_back(tab && tab->active_self());
        return out;
    }
    // Writes the store of preferences alone; labels and open panels keep their old numbers until
    // they read again.
    void set_counts(int coins, int medic, int air) {
        prefs().set_int(pref_keys::total_coins, coins);
        prefs().set_int(pref_keys::medic_pack_count, medic);
        prefs().set_int(pref_keys::air_strike_count, air);
    }

    Engine engine{fixtures};
    GameObject* store_object = nullptr;
    store_selection* store = nullptr;
    GameObject* nec_object = nullptr;
};

// --- the store in the main menu ---

class StoreMenu : public StoreScene {
protected:
    // The scene is loaded with no counts stored. Tests set theirs afterwards, and the store reads
    // them when it is opened.
    void SetUp() override {
        StoreScene::SetUp();
        load("Main_Menu");
    }
};

TEST_F(StoreMenu, BuyingAPackPaysForItAndEveryDisplayFollows) {
    struct Case {
        const char* button;
        int coins;
        int coins_after;
        int medic_after;
        int air_after;
    };
    // Medic pack 3 costs 400 and adds 3, so 2 becomes 5; pack 1 costs 150 and adds 1; air pack 5
    // costs 250 and adds 5, so 1 becomes 6. The count of the other kind must stay as it was.
    const Case cases[] = {
        {"Canvas/Store/Medic Tab/Pack 3", 400, 0, 5, 1},  // exactly enough
        {"Canvas/Store/Medic Tab/Pack 3", 1000, 600, 5, 1},
        {"Canvas/Store/Medic Tab/Pack 1", 150, 0, 3, 1},  // a pack without a price label
        {"Canvas/Store/Air Tab/Pack 5", 250, 0, 2, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " with " + std::to_string(c.coins));
        set_counts(c.coins, 2, 1);
        open_store_over("Canvas/Menu");
        // The air packs sit on the second tab, which has to be opened before its button can be
        // pressed.
        if (std::string(c.button).find("Air") != std::string::npos) store->button_item_clicked(1);
        const int clicks_before = clicks();
        press(c.button);
        // A buy has to agree in three places: the stored entries, the store's own fields and the
        // labels on the canvas.
        EXPECT_EQ(prefs().get_int(pref_keys::total_coins), c.coins_after);
        EXPECT_EQ(prefs().get_int(pref_keys::medic_pack_count), c.medic_after);
        EXPECT_EQ(prefs().get_int(pref_keys::air_strike_count), c.air_after);
        EXPECT_EQ(store->total_coins, c.coins_after);
        EXPECT_EQ(store->total_medi_pack, c.medic_after);
        EXPECT_EQ(store->total_air_strike_pack, c.air_after);
        EXPECT_EQ(label("Canvas/Coins"), std::to_string(c.coins_after));
        EXPECT_EQ(label("Canvas/Medic"), std::to_string(c.medic_after));
        EXPECT_EQ(label("Canvas/Air"), std::to_string(c.air_after));
        EXPECT_TRUE(store_object->active_self());
        EXPECT_FALSE(nec_object->active_self());
        EXPECT_EQ(clicks(), clicks_before + 1);
        // Closes the store and brings the menu back, so the next row opens it from the same state.
        store->back_pressed();
        engine.tick(frame);
    }
}

TEST_F(StoreMenu, TooFewCoinsHandOverToTheNotEnoughCoinsPanelAndWriteNothing) {
    // One coin short of the 400 that pack 3 costs.
    prefs().set_int(pref_keys::total_coins, 399);
    prefs().set_int(pref_keys::medic_pack_count, 2);
    open_store_over("Canvas/Menu");
    press("Canvas/Store/Medic Tab/Pack 3");
    EXPECT_EQ(prefs().get_int(pref_keys::total_coins), 399);
    EXPECT_EQ(prefs().get_int(pref_keys::medic_pack_count), 2);
    // Not even a zero is written: a refused buy leaves an absent entry absent.
    EXPECT_FALSE(prefs().has_key(pref_keys::air_strike_count));
    EXPECT_EQ(label("Canvas/Coins"), "399");
    EXPECT_TRUE(nec_object->active_self());
    EXPECT_FALSE(store_object->active_self());
    // The menu stays hidden because the way back leads from the coins panel to the store, one step
    // at a time.
    EXPECT_FALSE(shown("Canvas/Menu"));
    EXPECT_EQ(nec_object->get_component<nec_selection>()->prev_panel.get(), store_object);
    EXPECT_EQ(clicks(), 1);
}

// The way back serves once: a later opening over a panel that stays shown
// (the coins' "+" in the garage) brings the old one back no more.
TEST_F(StoreMenu, TheNotEnoughCoinsPanelsWayBackServesOnce) {
    prefs().set_int(pref_keys::total_coins, 10);
    open_store_over("Canvas/Menu");
    press("Canvas/Store/Medic Tab/Pack 3");
    ASSERT_TRUE(nec_object->active_self());
    auto* nec = nec_object->get_component<nec_selection>();
    nec->ok_pressed();
    ASSERT_TRUE(store_object->active_self());
    // The remembered panel is cleared as it is used.
    EXPECT_EQ(nec->prev_panel.get(), nullptr);
    store->back_pressed();
    engine.tick(frame);
    ASSERT_FALSE(store_object->active_self());
    // Opened without set_prev_panel, so with nothing remembered OK just hides the panel and the
    // store stays closed.
    nec_object->set_active(true);
    nec->ok_pressed();
    EXPECT_FALSE(store_object->active_self());
    EXPECT_TRUE(shown("Canvas/Menu"));
}

TEST_F(StoreMenu, TheCountGrowsFromTheStoredOneNotAnOldCopy) {
    set_counts(400, 2, 1);
    open_store_over("Canvas/Menu");
    // Makes sure the store took its copy at opening; otherwise the next step would prove nothing.
    ASSERT_EQ(store->total_medi_pack, 2);
    prefs().set_int(pref_keys::medic_pack_count, 0);  // spent while the store was open
    press("Canvas/Store/Medic Tab/Pack 3");
    // 0 stored plus 3 bought. Adding to the store's copy would have given 5 and brought back packs
    // already spent.
    EXPECT_EQ(prefs().get_int(pref_keys::medic_pack_count), 3);
}

TEST_F(StoreMenu, ABuyFromSomethingThatIsNoItemButtonChangesNothing) {
    // Enough coins for the packs, so that a refusal cannot come from a lack of them.
    set_counts(1000, 2, 1);
    open_store_over("Canvas/Menu");
    // The cast gives both list entries one type, which the braced list needs. The second object is
    // a real button, but one that sells nothing.
    for (GameObject* clicked : {static_cast<GameObject*>(nullptr), engine.find("Canvas/Store/Back")}) {
        store->buy_medic_pack(clicked);
        store->buy_air_strike_pack(clicked);
    }
    EXPECT_EQ(prefs().get_int(pref_keys::total_coins), 1000);
    EXPECT_EQ(prefs().get_int(pref_keys::medic_pack_count), 2);
    EXPECT_EQ(prefs().get_int(pref_keys::air_strike_count), 1);
    EXPECT_TRUE(store_object->active_self());
    EXPECT_FALSE(nec_object->active_self());
    EXPECT_TRUE(has_line(take_log_lines(), "store_selection: Canvas/Store/Back is no item button"));
}

TEST_F(StoreMenu, WithoutANotEnoughCoinsPanelTheStoreStaysOpen) {
    prefs().set_int(pref_keys::total_coins, 10);
    open_store_over("Canvas/Menu");
    store->nec_panel = nullptr;
    take_log_lines();
    press("Canvas/Store/Medic Tab/Pack 3");
    // The menu is hidden beneath, so a store that closed without a panel to hand over to would
    // leave the player with neither.
    EXPECT_TRUE(store_object->active_self());
    EXPECT_EQ(prefs().get_int(pref_keys::total_coins), 10);
    EXPECT_TRUE(has_line(take_log_lines(), "store_selection: no not-enough-coins panel"));
}

TEST_F(StoreMenu, ClosingShowsThePreviousPanelOnlyByBack) {
    struct Case {
        const char* operation;
        bool menu_shown;
        int clicks;
    };
    // Only back_pressed shows the menu again. The click sound belongs to the two button handlers;
    // back_simple and header_off close silently.
    for (const Case c : {Case{"back_pressed", true, 1}, Case{"play_btn_pressed", false, 1},
                         Case{"back_simple", false, 0}, Case{"header_off", false, 0}}) {
        SCOPED_TRACE(c.operation);
        open_store_over("Canvas/Menu");
        const int before = clicks();
        ASSERT_TRUE(store->call(c.operation));
        EXPECT_FALSE(store_object->active_self());
        EXPECT_EQ(shown("Canvas/Menu"), c.menu_shown);
        EXPECT_EQ(clicks(), before + c.clicks);
        EXPECT_EQ(engine.time().time_scale, 1.f);
        // Three of the four ways leave the menu hidden, so it is shown by hand for the next round.
        engine.find_any("Canvas/Menu")->set_active(true);
        engine.tick(frame);
    }
}

TEST_F(StoreMenu, TheBackButtonReturnsToThePanelThatOpenedTheStore) {
    open_store_over("Canvas/Menu");
    // Uses the scene's own button, where the test before calls the operations by name.
    press("Canvas/Store/Back");
    EXPECT_FALSE(store_object->active_self());
    EXPECT_TRUE(shown("Canvas/Menu"));
}

TEST_F(StoreMenu, RememberingAPanelAndClosing) {
    open_store_over("Canvas/Menu");
    GameObject* coins = engine.find("Canvas/Coins");
    // Remembers the panel in the second slot and closes the store in one call.
    store->prev_panel_1_store(coins);
    EXPECT_EQ(store->prev_panel_1.get(), coins);
    EXPECT_FALSE(store_object->active_self());
    store_object->set_active(true);
    // Emptied so that the check below shows prev_panel_store writing to the first slot alone.
    store->set_prev_1_panel(nullptr);
    store->prev_panel_store(coins);
    EXPECT_EQ(store->prev_panel.get(), coins);
    EXPECT_EQ(store->prev_panel_1.get(), nullptr);
    EXPECT_FALSE(store_object->active_self());
}

TEST_F(StoreMenu, ATabButtonShowsThatTabAlone) {
    open_store_over("Canvas/Menu");
    EXPECT_EQ(tabs_shown(), (std::vector<bool>{true, false, false, false}));
    store->button_item_clicked(2);
    EXPECT_EQ(tabs_shown(), (std::vector<bool>{false, false, true, false}));
    // Switches tabs as button_item_clicked does and also records the number in panel_to_activate.
    store->open_store_panel_no(1);
    EXPECT_EQ(tabs_shown(), (std::vector<bool>{false, true, false, false}));
    EXPECT_EQ(store->panel_to_activate, 1);
}

TEST_F(StoreMenu, ATabTheSceneLacksLeavesTheTabsAsTheyAre) {
    open_store_over("Canvas/Menu");
    store->button_item_clicked(1);
    take_log_lines();
    // The list has four slots, the last one empty. So 3 is a slot without a tab, while -1, 4 and
    // 40 lie outside the list; they are treated alike, and tab 1 stays open.
    for (int no : {-1, 3, 4, 40}) {
        SCOPED_TRACE(no);
        store->button_item_clicked(no);
        store->open_store_panel_no(no);
        EXPECT_EQ(tabs_shown(), (std::vector<bool>{false, true, false, false}));
        EXPECT_TRUE(has_line(take_log_lines(), "store_selection: no store tab " + std::to_string(no)));
    }
}

TEST_F(StoreMenu, TheNotEnoughCoinsPanelOpensOverTheStore) {
    open_store_over("Canvas/Menu");
    // Opened directly, the coins panel leaves the store showing. A buy that falls short differs:
    // it hides the store and remembers it as the way back.
    store->open_nec_panel();
    EXPECT_TRUE(nec_object->active_self());
    EXPECT_TRUE(store_object->active_self());
    store->open_nec_panel();  // already shown: stays so
    EXPECT_TRUE(nec_object->active_self());
}

TEST_F(StoreMenu, TheMenuStoreNeverPausesTheGame) {
    open_store_over("Canvas/Menu");
    EXPECT_FALSE(store->is_game_play);
    // Opening the store here leaves time running; the pause belongs to gameplay scenes, which
    // is_game_play tells apart.
    EXPECT_EQ(engine.time().time_scale, 1.f);
}

// --- the price labels ---

using PurchaseMeta = StoreMenu;

TEST_F(PurchaseMeta, AButtonShowsItsPriceOnceItStarts) {
    open_store_over("Canvas/Menu");
    EXPECT_EQ(label("Canvas/Store/Medic Tab/Pack 3/Price"), "400");
    // A price is written when its button starts, and a button on a hidden tab has not started.
    // Until then the label keeps the text the scene gave it.
    EXPECT_EQ(label("Canvas/Store/Air Tab/Pack 5/Price"), "?");  // its tab has not been shown
    store->button_item_clicked(1);
    // Showing the tab is not enough; the button starts in the frame that follows.
    engine.tick(frame);
    EXPECT_EQ(label("Canvas/Store/Air Tab/Pack 5/Price"), "250");
}

// --- the not-enough-coins panel ---

using NecPanel = StoreMenu;

// The store it came over comes back; the menu beneath the store stays away.
TEST_F(NecPanel, OkBringsBackThePanelItCameOverAndTellsTheBanner) {
    prefs().set_int(pref_keys::total_coins, 0);
    open_store_over("Canvas/Menu");
    press("Canvas/Store/Medic Tab/Pack 3");
    ASSERT_TRUE(nec_object->active_self());
    // Lets the panel that has just appeared start before its button is pressed.
    engine.tick(frame);
    press("Canvas/Nec/OK");
    EXPECT_FALSE(nec_object->active_self());
    EXPECT_TRUE(store_object->active_self());
    EXPECT_FALSE(shown("Canvas/Menu"));
    // The listener on the banner counts one screen_change for one OK.
    EXPECT_EQ(engine.find("Banner")->get_component<StoreListener>()->screen_changes, 1);
}

TEST_F(NecPanel, OkWithoutABannerStillHidesThePanel) {
    GameObject* banner = engine.find("Banner");
    // A hidden banner gets no message, and its absence must not keep the panel from closing.
    banner->set_active(false);
    nec_object->set_active(true);
    nec_object->get_component<nec_selection>()->ok_pressed();
    EXPECT_FALSE(nec_object->active_self());
    EXPECT_EQ(banner->get_component<StoreListener>()->screen_changes, 0);
}

TEST_F(NecPanel, ItRemembersWhoOpenedItAndRefreshesTheDisplays) {
    nec_object->set_active(true);
    GameObject* menu = engine.find("Canvas/Menu");
    // Sent by name, the way the other panels tell it, rather than by a direct call.
    engine.send_message(*nec_object, "set_prev_panel", menu);
    auto* nec = nec_object->get_component<nec_selection>();
    EXPECT_EQ(nec->prev_panel.get(), menu);
    prefs().set_int(pref_keys::total_coins, 77);
    // Has the displays read the store again; the new 77 would not reach the label by itself.
    nec->show_val();
    EXPECT_EQ(label("Canvas/Coins"), "77");
}

// --- the store in a gameplay scene ---

class StorePlay : public StoreScene {
protected:
    // This scene has a GUI object carrying the game manager and the item controller, which the
    // menu scene's tests do without.
    void SetUp() override {
        StoreScene::SetUp();
        load("Store_Play");
    }
    // As the in-game item button opens the store on a page.
    void open_on_page(int page) {
        // No previous panel is named here, unlike open_store_over, so tests that need one set it
        // themselves.
        store_object->set_active(true);
        engine.send_message(*store_object, "open_store_panel_no", page);
        engine.tick(frame);
    }
};

TEST_F(StorePlay, TheStorePausesTheGameWhileOpen) {
    struct Case {
        const char* operation;
    };
    for (const Case c : {Case{"back_pressed"}, Case{"play_btn_pressed"}, Case{"back_simple"}}) {
        SCOPED_TRACE(c.operation);
        open_on_page(0);
        EXPECT_TRUE(store->is_game_play);
        EXPECT_EQ(engine.time().time_scale, 0.f);
        // A second frame shows that the pause holds and is not undone by the store's own update.
        // Frames still run at a time scale of 0.
        engine.tick(frame);
        EXPECT_EQ(engine.time().time_scale, 0.f);
        ASSERT_TRUE(store->call(c.operation));
        EXPECT_FALSE(store_object->active_self());
        // Each of these ways of closing has to restore the time scale, or the game would stand
        // still with no store in sight.
        EXPECT_EQ(engine.time().time_scale, 1.f);
    }
}

TEST_F(StorePlay, ReopenedItPausesAtOnce) {
    open_on_page(0);
    store->back_pressed();
    store_object->set_active(true);
    // Checked without a tick: the pause comes with the showing, so no frame of the game slips
    // through.
    EXPECT_EQ(engine.time().time_scale, 0.f);
}

TEST_F(StorePlay, TheInGameButtonOpensTheStoreOnItsPage) {
    open_on_page(2);
    EXPECT_EQ(store->panel_to_activate, 2);
    EXPECT_EQ(tabs_shown(), (std::vector<bool>{false, false, true, false}));
}

TEST_F(StorePlay, PlayShowsTheRememberedPanelsWhileTheGameRuns) {
    engine.find("Canvas/Pause")->set_active(false);
    engine.find("Canvas/Controls")->set_active(false);
    open_on_page(0);
    store->set_prev_panel(engine.find_any("Canvas/Pause"));
    // The second panel is sent as a message and the first set by a call; both end up remembered.
    engine.send_message(*store_object, "set_prev_1_panel", engine.find_any("Canvas/Controls"));

    store->back_pressed();  // back belongs to the menu: nothing comes back here
    EXPECT_FALSE(shown("Canvas/Pause"));
    EXPECT_FALSE(shown("Canvas/Controls"));

    store_object->set_active(true);
    // The remembered panels survived the back press, so both come up now. One click for back and
    // one for play make the 2 below.
    store->play_btn_pressed();
    EXPECT_TRUE(shown("Canvas/Pause"));
    EXPECT_TRUE(shown("Canvas/Controls"));
    EXPECT_EQ(clicks(), 2);
}

TEST_F(StorePlay, PlayAfterTheGameHasEndedOnlyClosesTheStore) {
    engine.find("Canvas/Pause")->set_active(false);
    open_on_page(0);
    store->set_prev_panel(engine.find_any("Canvas/Pause"));
    // Once the game is won, play no longer brings the remembered panel back, but it still closes
    // the store and lets time run again.
    engine.find("GUI")->get_component<GameManager>()->player_won();
    store->play_btn_pressed();
    EXPECT_FALSE(store_object->active_self());
    EXPECT_FALSE(shown("Canvas/Pause"));
    EXPECT_EQ(engine.time().time_scale, 1.f);
    EXPECT_EQ(clicks(), 1);
}

TEST_F(StorePlay, ABuyReachesTheItemControllerOfTheGame) {
    set_counts(100, 0, 1);
    // In play the controller keeps a count of its own, so a buy has to reach it as well as the
    // stored entry.
    auto* items = engine.find("GUI")->get_component<store_item_controller>();
    open_on_page(1);
    ASSERT_EQ(items->medic_pack_count, 0);
    // Pack 2 costs 100 and adds 2, which uses up the coins exactly.
    store->buy_medic_pack(engine.find("Canvas/Store/Medic Tab/Pack 2"));
    EXPECT_EQ(prefs().get_int(pref_keys::total_coins), 0);
    EXPECT_EQ(items->medic_pack_count, 2);
    EXPECT_EQ(label("Canvas/Medic"), "2");
    EXPECT_EQ(engine.time().time_scale, 0.f);  // still shopping
}

// The race waits behind the not-enough-coins panel as it did behind the
// store; the store shown again keeps it waiting, and closing it goes on.
TEST_F(StorePlay, TooFewCoinsInPlayHandOverAndTheRaceWaits) {
    // One coin short of the price of pack 2.
    set_counts(99, 0, 1);
    open_on_page(1);
    store->buy_medic_pack(engine.find("Canvas/Store/Medic Tab/Pack 2"));
    EXPECT_TRUE(nec_object->active_self());
    EXPECT_FALSE(store_object->active_self());
    EXPECT_EQ(prefs().get_int(pref_keys::medic_pack_count), 0);
    // The store is hidden by now, and hiding it by one of its closing methods would have set the
    // scale to 1. Handing over must not.
    EXPECT_EQ(engine.time().time_scale, 0.f);
    engine.tick(frame);
    nec_object->get_component<nec_selection>()->ok_pressed();
    store_object->set_active(true);
    EXPECT_EQ(engine.time().time_scale, 0.f);
    // The pause ends only here, when the store is closed by the player.
    store->play_btn_pressed();
    EXPECT_EQ(engine.time().time_scale, 1.f);
}

}  // namespace
}  // namespace velkaro::test
