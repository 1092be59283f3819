/*
 * Sells one stat's upgrades a level at a time. fill_bar turns the stored level into the bar, the
 * price label and next_invent_no; upgrade_pressed charges the price read back from that label and
 * stores next_invent_no as the new level. The two therefore depend on each other: a press buys
 * what the last fill_bar prepared.
 */
#include "frontend/inventory.hpp"

#include "frontend/price_label.hpp"
#include "platform/engine.hpp"
#include "platform/log.hpp"
#include "platform/store/prefs.hpp"
#include "presentation/widget_switches.hpp"
#include "state/messages.hpp"
#include "state/pref_keys.hpp"

namespace velkaro {

VELKARO_COMPONENT(inventory);

void inventory::describe(Description<inventory>& d) {
    d.inherit<upgrade_stat_bar>();
    d.field("upgrade_prices", &inventory::upgrade_prices)
        .field("upgrade_price_text", &inventory::upgrade_price_text)
        .field("upgrade_btn", &inventory::upgrade_btn)
        .field("not_enough_coinobj", &inventory::not_enough_coinobj)
        .field("weapon_upgrade_panel", &inventory::weapon_upgrade_panel)
        .field("next_invent_no", &inventory::next_invent_no);
    d.operation("upgrade_pressed", &inventory::upgrade_pressed).operation("fill_bar", &inventory::fill_bar);
}

void inventory::fill_bar() {
    const int level = stored_level();
    show_level(level);
    if (level < final_value) {
        const int next = level + 1;
        // Prices are indexed by the level being bought: at level 2 the label shows
        // upgrade_prices[3]. With a final_value of 5 the list needs six entries, index 0 included.
        if (next < 0 || next >= int(upgrade_prices.size())) {
            log_line("inventory " + weapon_name + ": no price for level " + std::to_string(next));
            write_text(upgrade_price_text, "");
        } else {
            write_text(upgrade_price_text, std::to_string(upgrade_prices[size_t(next)]));
        }
        next_invent_no = next;
    } else {
        set_shown(upgrade_btn, false);
        write_text(upgrade_price_text, "UPGRADED");
        next_invent_no = level;
    }
}

void inventory::upgrade_pressed() {
    PrefsStore& store = prefs();
    const int coins = store.get_int(pref_keys::total_coins);
    // The price is taken before anything changes, since fill_bar below rewrites the label with the
    // following level's price.
    const std::optional<int> price = price_in_label(upgrade_price_text.get(), "inventory " + weapon_name);
    if (!price) return;
    if (coins >= *price) {
        // weapon_name is the preference key of this stat's level. It must be stored before
        // fill_bar, which reads the level again.
        store.set_int(weapon_name, next_invent_no);
        fill_bar();
        // Having exactly the price is enough: 300 coins against a price of 300 leaves 0. The total
        // is stored before the panel is asked to show it.
        store.set_int(pref_keys::total_coins, coins - *price);
        if (GameObject* panel = object().root()->find_child("Weapon_Selection"))
            engine().send_message(*panel, messages::show_total_coins);
    } else if (not_enough_coinobj) {
        not_enough_coinobj->set_active(true);
        engine().send_message(*not_enough_coinobj, messages::set_prev_panel, weapon_upgrade_panel.get());
    }
}

}  // namespace velkaro
