// The item buttons: with stock they spend through the scene's item
// controller, without it they open the item store on the item's page.
#include <algorithm>
#include <string>

#include "hud/in_game_gui.hpp"
#include "hud/store_item_controller.hpp"
#include "platform/engine.hpp"
#include "platform/store/prefs.hpp"
#include "presentation/widget_switches.hpp"
#include "state/messages.hpp"
#include "state/pref_keys.hpp"

namespace velkaro {
namespace {

// The item store's pages.
constexpr int kMedicPage = 1;
constexpr int kAirStrikePage = 2;
constexpr float kNoTargetSeconds = 1.5f;
constexpr int kGrenadePage = 3;

}  // namespace

// The buttons decide on the stored count; every spend stores at once, so
// it agrees with the controller's own.
bool InGameGUI::stock_or_store(int stock, int page) {
    if (stock > 0) return store_controller.alive();
    set_shown(store_panel, true);
    send_message(store_panel.get(), messages::open_store_panel_no, page);
    return false;
}

void InGameGUI::air_strike_pressed() {
    total_air_strikes = prefs().get_int(pref_keys::air_strike_count);
    if (stock_or_store(total_air_strikes, kAirStrikePage)) store_controller->bombard_enemies();
}

void InGameGUI::medi_kit_pressed() {
    total_medic_packs = prefs().get_int(pref_keys::medic_pack_count);
    if (stock_or_store(total_medic_packs, kMedicPage)) store_controller->use_medic_kit();
}

void InGameGUI::grenade_pressed() {
    total_grenade_packs = prefs().get_int(pref_keys::grenade_count);
    if (stock_or_store(total_grenade_packs, kGrenadePage)) store_controller->consume_grenade();
}

void InGameGUI::rocket_launcher_used() {
    if (store_controller) store_controller->bombard_enemies();
}

void InGameGUI::show_no_target() {
    set_shown(no_target_notice, true);
    cancel_invoke("hide_no_target");
    invoke("hide_no_target", kNoTargetSeconds);
}

void InGameGUI::hide_no_target() { set_shown(no_target_notice, false); }

void InGameGUI::set_item_values() { total_air_strikes = prefs().get_int(pref_keys::air_strike_count); }

void InGameGUI::set_items_gui_values(int air_strike_value, int medic_pack_value, int shield_count_value, int rocket,
                                     int grenade) {
    total_air_strikes = air_strike_value;
    total_medic_packs = medic_pack_value;
    total_shields = shield_count_value;
    total_rocket_pack = rocket;
    total_grenade_packs = grenade;
    const int shown[] = {air_strike_value, medic_pack_value, grenade};
    for (size_t i = 0; i < item_Counts.size() && i < 3; ++i)
        if (TextLabel* count = item_Counts[i].get()) count->text = std::to_string(shown[i]);
}

// The item store recounted the stock after a purchase.
void InGameGUI::refresh_values() {
    if (store_controller) store_controller->calculate_variable_values();
}

// Rockets kept for the next game never grow from this one.
void InGameGUI::check_for_rockets() {
    prefs().set_int(pref_keys::saved_missiles, std::min(prefs().get_int(pref_keys::saved_missiles), rocket_remaining));
}

}  // namespace velkaro
