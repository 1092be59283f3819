// The item buttons and the scene's item controller: spending stock,
// opening the store when it is empty, recounting after a purchase, and the
// rockets kept for the next game.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "hud/item_effects.hpp"
#include "results_world.hpp"
#include "scene/car_status.hpp"
#include "state/pref_keys.hpp"

namespace velkaro::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Items : public ResultsWorld {
protected:
    // The counts are stored before anything is built, so the controller finds them whichever step
    // it reads them in. Shields and rockets are not set here; a test that needs them must store
    // them before this call.
    void start_with(int air_strikes, int medic_packs, int grenades) {
        prefs().set_int(pref_keys::air_strike_count, air_strikes);
        prefs().set_int(pref_keys::medic_pack_count, medic_packs);
        prefs().set_int(pref_keys::grenade_count, grenades);
        build_all();
        add_item_controller();
        start();
    }
    GameObject* add_player() {
        GameObject* player = engine.create_object("Player");
        player->set_tag("Player");
        player_heard = player->add_component<MessageSpy>();
        return player;
    }
    MessageSpy* player_heard = nullptr;
};

TEST_F(Items, TheControllerShowsTheStoredStockOnTheInterface) {
    prefs().set_int(pref_keys::shield_count, 4);
    // Five are stored so that the zero expected at the end cannot come from a missing key.
    prefs().set_int(pref_keys::rocket_count, 5);
    start_with(3, 2, 1);
    EXPECT_EQ(gui->store_controller, items);
    EXPECT_EQ(items->gui_script, gui);
    EXPECT_TRUE(items->can_bombar);
    EXPECT_EQ(gui->total_air_strikes, 3);
    EXPECT_EQ(gui->total_medic_packs, 2);
    EXPECT_EQ(gui->total_grenade_packs, 1);
    EXPECT_EQ(gui->total_shields, 4);
    EXPECT_EQ(gui->total_rocket_pack, 0);  // rockets are never loaded here
}

TEST_F(Items, OneAirStrikeIsSpentThenTheStoreOpensOnItsPage) {
    start_with(1, 0, 0);
    engine.send_message(*ui, "air_strike_pressed");
    // Reading with -1 as the default tells a stored 0 from a key that was never written.
    EXPECT_EQ(prefs().get_int(pref_keys::air_strike_count, -1), 0);
    EXPECT_EQ(gui->total_air_strikes, 0);
    EXPECT_FALSE(gui->store_panel->active_self());
    engine.send_message(*ui, "air_strike_pressed");
    EXPECT_TRUE(gui->store_panel->active_self());
    EXPECT_THAT(store->heard, ElementsAre("open_store_panel_no 2"));
    EXPECT_EQ(prefs().get_int(pref_keys::air_strike_count, -1), 0);
}

// With the real effects on the picker: a strike needs a rival in sight.
class AirStrikeInSight : public Items {
protected:
    GameObject* car(const std::string& name, Vec3 at, bool is_player) {
        GameObject* c = engine.create_object(name);
        c->set_tag("car");
        c->set_position(at);
        auto* status = c->add_component<CarStatus>();
        status->_is_Player_Car = is_player;
        status->_is_AI_Car = !is_player;
        return c;
    }
    // Starts the game with two strikes and then adds the real effects to the picker. The notice is
    // made by hand and switched off, so if a test finds it on, a press did it. The rival starts
    // 400 ahead, out of reach.
    void SetUp() override {
        start_with(2, 0, 0);
        effects = items->item_picker->add_component<item_effects>();
        gui->no_target_notice = engine.create_object("No Target", ui);
        gui->no_target_notice->set_active(false);
        player = car("Player Car", {0, 0, 0}, true);           // facing +z
        player->get_component<CarStatus>()->car_Position = 1;  // second: the rival leads
        rival = car("Rival", {0, 0, 400}, false);
    }
    item_effects* effects = nullptr;
    GameObject* player = nullptr;
    GameObject* rival = nullptr;
};

TEST_F(AirStrikeInSight, ARivalOutOfRangeOrBehindIsOutOfSightAndTheStrikeIsKept) {
    struct Case {
        const char* what;
        Vec3 rival_at;
        bool strikes;
    };
    // The player faces +z from the origin, in second place. A rival 400 ahead is too far, one 20
    // behind is near but on the wrong side, and one at (10, 0, 140), about 140.4 away, can be hit.
    for (const Case& c : {Case{"far ahead", {0, 0, 400}, false}, Case{"close behind", {0, 0, -20}, false},
                          Case{"just in range ahead", {10, 0, 140}, true}}) {
        rival->set_position(c.rival_at);
        EXPECT_EQ(effects->strike_target() != nullptr, c.strikes) << c.what;
    }
    // The last case left the rival within reach, so it is moved away again before the button is
    // pressed.
    rival->set_position({0, 0, 400});
    engine.send_message(*ui, "air_strike_pressed");
    EXPECT_EQ(prefs().get_int(pref_keys::air_strike_count, -1), 2);
    EXPECT_EQ(gui->total_air_strikes, 2);
    EXPECT_TRUE(gui->no_target_notice->active_self()) << "the player is told why nothing happened";
    EXPECT_FALSE(gui->store_panel->active_self());
    run_seconds(1.7f);  // the notice goes by itself
    EXPECT_FALSE(gui->no_target_notice->active_self());

    rival->set_position({0, 0, 60});
    engine.send_message(*ui, "air_strike_pressed");
    EXPECT_EQ(prefs().get_int(pref_keys::air_strike_count, -1), 1);
    EXPECT_FALSE(gui->no_target_notice->active_self());
}

TEST_F(AirStrikeInSight, LeadingTheRaceTheNearestRivalInRangeBehindIsHit) {
    // Position 0 is first place, and it turns the search backwards: 30 behind is hit, where a
    // player in second could not hit a rival 20 behind, and 300 behind is still too far.
    player->get_component<CarStatus>()->car_Position = 0;
    rival->set_position({0, 0, -30});
    EXPECT_EQ(effects->strike_target(), rival);
    rival->set_position({0, 0, -300});
    EXPECT_EQ(effects->strike_target(), nullptr);
}

// A button's handler, held as a pointer to member so that one test body serves the three buttons,
// and the message the store must then receive.
struct EmptyCase {
    const char* name;
    void (InGameGUI::*press)();
    const char* page;
};

class EmptyStock : public Items, public ::testing::WithParamInterface<EmptyCase> {};

TEST_P(EmptyStock, OpensTheStoreOnTheItemsPage) {
    start_with(0, 0, 0);
    (gui->*GetParam().press)();
    EXPECT_TRUE(gui->store_panel->active_self());
    EXPECT_THAT(store->heard, ElementsAre(GetParam().page));
}

// The lambda names the tests after the case, so the names must differ and hold just letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, EmptyStock,
    ::testing::Values(EmptyCase{"medical_kit", &InGameGUI::medi_kit_pressed, "open_store_panel_no 1"},
                      EmptyCase{"air_strike", &InGameGUI::air_strike_pressed, "open_store_panel_no 2"},
                      EmptyCase{"grenade", &InGameGUI::grenade_pressed, "open_store_panel_no 3"}),
    [](const auto& instance) { return std::string(instance.param.name); });

TEST_F(Items, AGrenadeTellsTheItemPicker) {
    start_with(0, 0, 2);
    gui->grenade_pressed();
    EXPECT_THAT(picker_heard->heard, ElementsAre("Grenade"));
    EXPECT_EQ(prefs().get_int(pref_keys::grenade_count), 1);
    EXPECT_EQ(gui->total_grenade_packs, 1);
}

TEST_F(Items, AMedicalKitHealsThePlayer) {
    add_player();
    start_with(0, 2, 0);
    gui->medi_kit_pressed();
    EXPECT_THAT(player_heard->heard, ElementsAre("use_medic_kit"));
    EXPECT_EQ(prefs().get_int(pref_keys::medic_pack_count), 1);
    EXPECT_EQ(gui->total_medic_packs, 1);
}

// Two kits are in stock but there is nobody to heal, so the count stays at 2. The store stays
// closed too, since it opens for an empty stock.
TEST_F(Items, WithoutAPlayerNoMedicalKitIsSpent) {
    start_with(0, 2, 0);
    gui->medi_kit_pressed();
    EXPECT_EQ(prefs().get_int(pref_keys::medic_pack_count), 2);
    EXPECT_FALSE(gui->store_panel->active_self());
}

// The city puts a new car under the player after each race: it is found again.
TEST_F(Items, APlayerFoundLaterIsStillHealed) {
    start_with(0, 2, 0);
    // Added after the start, so a search made just once at start-up would miss it.
    add_player();
    gui->medi_kit_pressed();
    EXPECT_THAT(player_heard->heard, ElementsAre("use_medic_kit"));
    EXPECT_EQ(prefs().get_int(pref_keys::medic_pack_count), 1);
}

TEST_F(Items, APurchaseInTheStoreIsSpentFromAtOnce) {
    start_with(0, 0, 0);
    prefs().set_int(pref_keys::air_strike_count, 3);  // bought while the game runs
    // The message carries the stored 3 into the interface's total and the controller's count,
    // which both began at 0.
    engine.send_message(*ui, "refresh_values");
    EXPECT_EQ(gui->total_air_strikes, 3);
    EXPECT_EQ(items->air_strike_count, 3);
    gui->air_strike_pressed();
    EXPECT_EQ(prefs().get_int(pref_keys::air_strike_count), 2);
    EXPECT_THAT(store->heard, IsEmpty());
}

TEST_F(Items, TheRocketLauncherSpendsAnAirStrikeWhileThereIsOne) {
    start_with(1, 0, 0);
    gui->rocket_launcher_used();
    gui->rocket_launcher_used();
    EXPECT_EQ(prefs().get_int(pref_keys::air_strike_count, -1), 0);
    EXPECT_EQ(items->air_strike_count, 0);
}

TEST_F(Items, SpendingNeverGoesBelowZero) {
    start_with(0, 0, 0);
    // Called on the controller directly, past the interface's buttons, so the controller itself
    // has to refuse at 0 and tell the picker nothing.
    items->consume_air_strike();
    items->consume_grenade();
    EXPECT_EQ(items->air_strike_count, 0);
    EXPECT_EQ(items->grenade_count, 0);
    EXPECT_THAT(picker_heard->heard, IsEmpty());
}

struct RocketCase {
    int saved;  // -1: nothing saved yet
    int remaining;
    int saved_after;
};

class KeptRockets : public Items, public ::testing::WithParamInterface<RocketCase> {};

// The saved count becomes the smaller of the saved and the remaining rockets: 4 and 0 give 0, 2
// and 5 give 2, 3 and 1 give 1. With nothing saved the old count is taken as 0, so 3 remaining
// still give 0.
TEST_P(KeptRockets, NeverGrowFromThisGame) {
    const RocketCase c = GetParam();
    // A negative value leaves the key unwritten, to test a missing key and not a stored -1.
    if (c.saved >= 0) prefs().set_int(pref_keys::saved_missiles, c.saved);
    start_with(0, 0, 0);
    gui->rocket_remaining = c.remaining;
    engine.send_message(*ui, "check_for_rockets");
    EXPECT_EQ(prefs().get_int(pref_keys::saved_missiles, -1), c.saved_after);
}

INSTANTIATE_TEST_SUITE_P(Table, KeptRockets,
                         ::testing::Values(RocketCase{4, 0, 0}, RocketCase{2, 5, 2}, RocketCase{3, 1, 1},
                                           RocketCase{-1, 3, 0}));

}  // namespace
}  // namespace velkaro::test
