// The vehicle selection: the first visit, paging, buying with coins (enough,
// exactly enough, too few, a label that is no price), equipping, the upgrade
// bars and pips, and the start that stores the choice before loading.
#include <gtest/gtest.h>

#include <algorithm>

#include "frontend/bar_fill.hpp"
#include "frontend/clip_size_controller.hpp"
#include "frontend/inventory.hpp"
#include "frontend/test_weapon_selection.hpp"
#include "garage_scene.hpp"
#include "platform/immediate_gui.hpp"
#include "platform/input.hpp"
#include "platform/log.hpp"
#include "platform/screen.hpp"
#include "platform/store/prefs.hpp"
#include "scene/game_manager.hpp"
#include "state/pref_keys.hpp"
#include "support/fresh_run.hpp"

namespace velkaro::test {

VELKARO_TEST_COMPONENT(LoadingRecorder);

namespace {

constexpr float frame = 1.f / 60.f;

// True when some line contains piece anywhere in it. An empty list gives false.
bool logged(const std::vector<std::string>& lines, const std::string& piece) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(piece) != std::string::npos; });
}

// Each test gets a new engine and garage with the panel still closed, so it can write to the store
// before the first visit takes place.
class Garage : public FreshRun {
protected:
    Garage() : engine(std::filesystem::temp_directory_path()) {}
    void SetUp() override { garage = std::make_unique<GarageScene>(engine); }
    // Activates the panel and runs one frame, so work done on activation and work left to the
    // first tick are both finished when a test goes on.
    void open() {
        garage->open();
        engine.tick(frame);
    }
    int stored(const std::string& key) const { return prefs().get_int(key); }

    // Must stay above garage, which refers to it: members are built in this order and destroyed in
    // the reverse one.
    Engine engine;
    std::unique_ptr<GarageScene> garage;
};

TEST_F(Garage, FirstVisitOwnsAndSelectsVehicleOneAndLocksTheOthers) {
    open();
    EXPECT_EQ(stored(pref_keys::weapon_sel_1), 1);
    // Four and not five, although the list also has the filler at index 0.
    EXPECT_EQ(garage->selection->total_weapons, GarageScene::vehicles);
    EXPECT_EQ(garage->selection->current_weapon, 1);
    EXPECT_TRUE(garage->entry_shown(1));
    EXPECT_TRUE(garage->owned_look(1));
    EXPECT_FALSE(garage->locked_look(1));
    EXPECT_EQ(garage->shown_car(), garage->car(1));
    for (int n = 2; n <= GarageScene::vehicles; ++n) {
        SCOPED_TRACE(n);
        EXPECT_FALSE(garage->entry_shown(n));
        EXPECT_EQ(stored(pref_keys::weapons_unlocked(n)), 0);
        // Shown, every other vehicle wears its locked look.
        garage->selection->next_weapon_btn_click(std::to_string(n));
        EXPECT_TRUE(garage->locked_look(n));
        EXPECT_FALSE(garage->owned_look(n));
    }
}

struct Purchase {
    const char* what;
    int coins;
    int price;
    // Coins expected to remain, that is coins minus price: 600 - 500 = 100, and 500 - 500 = 0.
    int left;
};

TEST_F(Garage, BuyingTheShownVehicleOwnsSelectsAndPaysForIt) {
    const Purchase cases[] = {{"more than the price", 600, 500, 100}, {"exactly the price", 500, 500, 0}};
    for (const Purchase& c : cases) {
        SCOPED_TRACE(c.what);
        // A new store for each case. Without it vehicle 3 would still be owned from the first
        // case, and the second would prove nothing.
        install_prefs(std::make_unique<PrefsStore>(PrefsStore::in_memory()));
        // Closing the panel makes the next open() a real activation, which goes through the first
        // visit again on the new store. In the first round it is closed already.
        garage->panel->set_active(false);
        open();
        prefs().set_int(pref_keys::total_coins, c.coins);
        // The price comes from the label's text, so writing there is enough to set what the
        // purchase costs.
        garage->prices[3]->text = std::to_string(c.price);
        garage->selection->next_weapon_btn_click("3");
        garage->selection->buy_weapon(&garage->prices[3]->object());
        EXPECT_EQ(stored(pref_keys::weapons_unlocked(3)), 1);
        EXPECT_EQ(stored(pref_keys::weapon_sel_1), 3);
        EXPECT_EQ(stored(pref_keys::total_coins), c.left);
        EXPECT_TRUE(garage->entry_shown(3));
        EXPECT_TRUE(garage->owned_look(3));
        EXPECT_FALSE(garage->locked_look(3));
        EXPECT_FALSE(garage->nec->active_self());
    }
}

TEST_F(Garage, TooFewCoinsShowTheNotEnoughCoinsPanelAndStoreNothing) {
    open();
    // One coin under the price, the closest case that must still be refused.
    prefs().set_int(pref_keys::total_coins, 499);
    garage->prices[3]->text = "500";
    garage->selection->next_weapon_btn_click("3");
    garage->selection->buy_weapon(&garage->prices[3]->object());
    EXPECT_TRUE(garage->nec->active_self());
    // The panel that sent the player here is handed over with the call. An upgrade bar hands over
    // the upgrade panel in the same field.
    EXPECT_EQ(garage->nec->get_component<nec_selection>()->prev_panel.get(), garage->panel);
    EXPECT_EQ(stored(pref_keys::total_coins), 499);
    EXPECT_EQ(stored(pref_keys::weapons_unlocked(3)), 0);
    EXPECT_EQ(stored(pref_keys::weapon_sel_1), 1);
}

TEST_F(Garage, APriceLabelWithoutAPriceIsLoggedAndBuysNothing) {
    open();
    prefs().set_int(pref_keys::total_coins, 5000);
    // Throws away what opening the garage logged, so the searches below see only lines from the
    // purchases.
    take_log_lines();
    // "12abc" must not pass as 12, and "-5" must not pass as a number, since subtracting it would
    // raise 5000 coins to 5005.
    for (const char* text : {"FREE", "", "12abc", "-5"}) {
        SCOPED_TRACE(text);
        garage->prices[2]->text = text;
        garage->selection->next_weapon_btn_click("2");
        garage->selection->buy_weapon(&garage->prices[2]->object());
        EXPECT_TRUE(logged(take_log_lines(), "not a price"));
        EXPECT_EQ(stored(pref_keys::weapons_unlocked(2)), 0);
        EXPECT_EQ(stored(pref_keys::total_coins), 5000);
        // A label that cannot be read is a different case from too few coins, so the player is not
        // sent to the coins panel.
        EXPECT_FALSE(garage->nec->active_self());
    }
    // A null label is accepted as input too, and is logged with a message of its own.
    garage->selection->buy_weapon(nullptr);
    EXPECT_TRUE(logged(take_log_lines(), "no price label"));
}

TEST_F(Garage, PagingWrapsAroundBothEnds) {
    open();
    garage->selection->next_weapon_btn_click("4");
    garage->selection->next_weapon_btn_click("");
    EXPECT_EQ(garage->selection->current_weapon, 1) << "next from the last";
    EXPECT_TRUE(garage->entry_shown(1));
    EXPECT_FALSE(garage->entry_shown(4));
    EXPECT_EQ(garage->shown_car(), garage->car(1));
    // Going back from 1 leads to 4 and not to the filler at index 0.
    garage->selection->prev_weapon_btn_click();
    EXPECT_EQ(garage->selection->current_weapon, 4) << "previous from the first";
    EXPECT_TRUE(garage->entry_shown(4));
    EXPECT_EQ(garage->shown_car(), garage->car(4));
    // A jump past the last lands on 1 and leaves the showroom as it was.
    garage->selection->next_weapon_btn_click("9");
    EXPECT_EQ(garage->selection->current_weapon, 1);
    EXPECT_EQ(garage->shown_car(), garage->car(4));
}

TEST_F(Garage, EquipOnAnotherEntrySelectsTheVehicleThePanelShows) {
    open();
    prefs().set_int(pref_keys::weapons_unlocked(2), 1);
    garage->selection->next_weapon_btn_click("2");
    // The button of entry 4 is pressed while the panel shows vehicle 2. The stored selection
    // becomes 2, so btn_equip goes by the panel's current vehicle and not by the entry it sits on.
    auto* equip_of_four = garage->entries[4]->get_component<equip_weapon_buttons>();
    equip_of_four->btn_equip();
    EXPECT_EQ(stored(pref_keys::weapon_sel_1), 2);
    auto* equip_of_two = garage->entries[2]->get_component<equip_weapon_buttons>();
    // Called directly to refresh the two buttons after the selection has changed. Vehicle 2 is now
    // the selected one, so Equipped replaces Equip.
    equip_of_two->activate_equip_btn();
    EXPECT_TRUE(equip_of_two->equiped_btn_obj->active_self());
    EXPECT_FALSE(equip_of_two->equip_btn_obj->active_self());
}

TEST_F(Garage, StartStoresTheShownVehicleBeforeLoadingTheGame) {
    open();
    prefs().set_int(pref_keys::weapons_unlocked(3), 1);
    // A level other than the first, so that finding 2 in the game data later shows it was taken
    // from the record of vehicle 3.
    prefs().set_int(pref_keys::weapon_stat(3, pref_keys::stat_clipsize), 2);
    garage->selection->next_weapon_btn_click("3");
    garage->selection->set_next_scene("3");
    // Set to true first, so the check for false below proves that the start clears it.
    game_data::is_game_end = true;
    garage->selection->next_pressed();
    EXPECT_EQ(garage->recorder->scene, "3");
    // Opening selected vehicle 1, so a 3 seen by the recorder means the new choice was stored
    // before start_loading was called.
    EXPECT_EQ(garage->recorder->selected, 3);
    EXPECT_EQ(game_data::Instance()->ist_clip_size, 2);
    EXPECT_FALSE(game_data::is_game_end);
    EXPECT_FALSE(garage->panel->active_self());
    EXPECT_EQ(garage->shown_car(), nullptr);
    EXPECT_TRUE(garage->loading->active_self());
}

TEST_F(Garage, UpgradeOpensThePageOfTheAskedVehicle) {
    open();
    // The panel still shows vehicle 1, so the page that opens follows the argument and not the
    // current vehicle. The number travels to the upgrade panel through
    // GameManager::weapon_upgrade_no.
    garage->selection->upgrade_weapon(2);
    engine.tick(frame);
    EXPECT_EQ(GameManager::weapon_upgrade_no, 2);
    EXPECT_TRUE(garage->upgrades->active_self());
    auto* pages = garage->upgrades->get_component<weapons_upgrade>();
    for (int n = 0; n <= GarageScene::vehicles; ++n) EXPECT_EQ(pages->guns[size_t(n)]->active_self(), n == 2) << n;
    // Back closes the page as well as the panel. A page left active would appear beside the next
    // one opened.
    pages->back_pressed();
    EXPECT_FALSE(garage->upgrades->active_self());
    EXPECT_FALSE(pages->guns[2]->active_self());
}

// One upgrade bar with its buy button and price label, on the upgrade panel.
struct UpgradeBar {
    // Fills in the bar while its row is inactive and activates it last. The bar reads the stored
    // level at that moment, so levels must be in the store, and the upgrade panel active, before
    // one of these is made.
    UpgradeBar(Engine& e, GarageScene& garage, std::vector<int> prices, int final_level) {
        GameObject* row = child(e, garage.upgrades, "Row", false);
        fill = child(e, row, "Fill")->add_component<Image>();
        price = text_label(e, row, "Price", "");
        button = child(e, row, "Buy");
        bar = row->add_component<inventory>();
        bar->inventory_name = "engine";
        bar->weapon_number = 1;
        bar->final_value = final_level;
        // Indexed by the level being bought, not the level held. With {0, 0, 300, 600}, going from
        // 1 to 2 costs 300 and from 2 to 3 costs 600.
        bar->upgrade_prices = std::move(prices);
        bar->bar_image = fill;
        bar->upgrade_price_text = price;
        bar->upgrade_btn = button;
        bar->not_enough_coinobj = garage.nec;
        bar->weapon_upgrade_panel = garage.upgrades;
        row->set_active(true);
    }
    Image* fill;
    TextLabel* price;
    GameObject* button;
    inventory* bar;
};

TEST_F(Garage, AnUpgradeBarAtLevelTwoOfThreeBuysTheTopLevel) {
    open();
    prefs().set_int(pref_keys::weapon_stat(1, "engine"), 2);
    prefs().set_int(pref_keys::total_coins, 1000);
    garage->upgrades->set_active(true);
    UpgradeBar row(engine, *garage, {0, 0, 300, 600}, 3);
    EXPECT_EQ(row.price->text, "600");
    // The fill counts in fifths whatever the final level is: level 2 gives 2 / 5 = 0.4, and the
    // top level 3 gives 0.6 and not a full bar.
    EXPECT_FLOAT_EQ(row.fill->fill_amount, 0.4f);
    EXPECT_EQ(row.bar->next_invent_no, 3);
    row.bar->upgrade_pressed();
    EXPECT_EQ(stored(pref_keys::weapon_stat(1, "engine")), 3);
    // 1000 coins less the 600 for level 3.
    EXPECT_EQ(stored(pref_keys::total_coins), 400);
    EXPECT_FLOAT_EQ(row.fill->fill_amount, 0.6f);
    EXPECT_FALSE(row.button->active_self());
    EXPECT_EQ(row.price->text, "UPGRADED");
}

TEST_F(Garage, AnUpgradeWithTooFewCoinsHandsOverAndStoresNothing) {
    open();
    // No level is stored here, so the bar starts at 1 and the next step costs 300, one coin more
    // than there is.
    prefs().set_int(pref_keys::total_coins, 299);
    garage->upgrades->set_active(true);
    UpgradeBar row(engine, *garage, {0, 0, 300, 600}, 3);
    EXPECT_EQ(stored(pref_keys::weapon_stat(1, "engine")), 1) << "the first-run level";
    EXPECT_EQ(row.price->text, "300");
    row.bar->upgrade_pressed();
    EXPECT_TRUE(garage->nec->active_self());
    EXPECT_EQ(garage->nec->get_component<nec_selection>()->prev_panel.get(), garage->upgrades);
    EXPECT_EQ(stored(pref_keys::weapon_stat(1, "engine")), 1);
    EXPECT_EQ(stored(pref_keys::total_coins), 299);
}

TEST_F(Garage, TheReadOnlyBarAndThePipsShowTheStoredLevel) {
    // Only the clip size has a stored level. The grip level is left out so that the bar has to
    // write its first one.
    prefs().set_int(pref_keys::weapon_stat(2, pref_keys::stat_clipsize), 2);
    GameObject* holder = child(engine, nullptr, "Bars", false);
    auto* fill = child(engine, holder, "Fill")->add_component<Image>();
    auto* bar = holder->add_component<bar_fill>();
    bar->inventory_name = "grip";
    bar->weapon_number = 2;
    bar->bar_image = fill;
    auto* pips = holder->add_component<clip_size_controller>();
    pips->weapon_number = 2;
    // Element 0 is null so that pip n stands for level n. Code that walks this list has to cope
    // with the null.
    pips->blips = {nullptr, child(engine, holder, "Pip 1"), child(engine, holder, "Pip 2"),
                   child(engine, holder, "Pip 3")};
    pips->upgrade_prices = {0, 0, 300, 600};
    pips->upgrade_price_text = text_label(engine, holder, "Pip Price", "");
    // Created inactive, so finding it active later shows that the pips switched it on because a
    // level is still for sale.
    pips->upgrade_btn = child(engine, holder, "Pip Buy", false);
    holder->set_active(true);
    EXPECT_EQ(stored(pref_keys::weapon_stat(2, "grip")), 1) << "the first-run level is written";
    EXPECT_FLOAT_EQ(fill->fill_amount, 0.2f);
    // Showing the pips leaves the game data alone: the store says 2 and this still reads 1. The
    // copy is made when the game is started from the vehicle selection.
    EXPECT_EQ(game_data::Instance()->ist_clip_size, 1);
    EXPECT_TRUE(pips->blips[1]->active_self());
    EXPECT_TRUE(pips->blips[2]->active_self());
    EXPECT_FALSE(pips->blips[3]->active_self());
    EXPECT_TRUE(pips->upgrade_btn->active_self());
    // Level 2 is held, so the price shown is element 3 of the list.
    EXPECT_EQ(pips->upgrade_price_text->text, "600");
    prefs().set_int(pref_keys::weapon_stat(2, pref_keys::stat_clipsize), 3);
    // The pips do not follow the store by themselves, so they are refreshed by hand after the
    // level changes.
    pips->activate_blips();
    EXPECT_FALSE(pips->upgrade_btn->active_self());
    EXPECT_EQ(pips->upgrade_price_text->text, "");
}

TEST_F(Garage, BackLeavesForThePanelBeforeWithTheShowroomDark) {
    open();
    garage->selection->back_pressed();
    EXPECT_FALSE(garage->panel->active_self());
    // The panel to return to is the level selection that the garage scene assigned to the
    // selection component.
    EXPECT_TRUE(garage->levels->active_self());
    EXPECT_EQ(garage->shown_car(), nullptr);
}

TEST_F(Garage, TheTestHarnessLogsTheRecordAndShowsTheMenuFromItsButton) {
    prefs().set_int(pref_keys::weapon_sel_1, 3);
    // Differs from the 1 expected for clip size and zoom, so the damage line cannot pass by
    // showing another field.
    game_data::Instance()->ist_damage = 2;
    GameObject* harness = child(engine, nullptr, "Harness", false);
    harness->add_component<test_weapon_selection>()->weapon_sel_menu = garage->panel;
    harness->set_active(true);
    // Drops the lines from building and activating the harness, so the four expected ones must
    // come from the tick that follows.
    take_log_lines();
    engine.tick(frame);
    const std::vector<std::string> lines = take_log_lines();
    for (const char* line : {"Weapon no = 3", "clip size = 1", "damage = 2", "zoom = 1"})
        EXPECT_TRUE(logged(lines, line)) << line;
    size_t buttons = 0;
    // Only requests with text are counted, so anything the harness draws without a caption does
    // not add to the three.
    for (const gui::DrawRequest& r : gui::requests())
        if (!r.text.empty()) ++buttons;
    EXPECT_EQ(buttons, 3u);
    // A click inside the first button, 50 pixels from the top-left corner.
    InputState& input = engine.input();
    // The pointer's y runs up from the bottom edge, so 50 pixels below the top is the height minus
    // 50; a screen 720 high would give 670.
    input.pointer = Vec2(50.f, static_cast<float>(engine.screen().height) - 50.f);
    input.buttons_down.insert("Fire1");
    // The click takes effect only when the harness draws its buttons again, which needs another
    // frame.
    engine.tick(frame);
    EXPECT_TRUE(garage->panel->active_self());
}

}  // namespace
}  // namespace velkaro::test
