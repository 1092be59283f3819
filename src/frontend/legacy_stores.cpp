/*
 * Stocks the preferences on creation and copies the counts into fields at start. The order
 * matters: on_start reads the entries that on_create has given their defaults.
 */
#include "frontend/legacy_stores.hpp"

#include "platform/engine.hpp"
#include "platform/store/prefs.hpp"
#include "state/messages.hpp"
#include "state/pref_keys.hpp"
#include "state/prefs_defaults.hpp"

namespace velkaro {

VELKARO_COMPONENT(store);
VELKARO_COMPONENT(store1);

void legacy_drawn_store::describe(Description<legacy_drawn_store>& d) {
    using S = legacy_drawn_store;
    d.field("is_game_play", &S::is_game_play)
        .field("show_store", &S::show_store)
        .field("total_coins", &S::total_coins)
        .field("air_strike_count", &S::air_strike_count)
        .field("medic_pack_count", &S::medic_pack_count);
}

void legacy_drawn_store::on_create() {
    show_store = false;
    write_default_int(pref_keys::total_coins, 0);
    // The amounts come from the derived class's constructor: with nothing stored yet, store leaves
    // 4 air strikes and 2 medic packs, store1 one of each.
    write_default_int(pref_keys::air_strike_count, first_air_strikes_);
    write_default_int(pref_keys::medic_pack_count, first_medic_packs_);
}

void legacy_drawn_store::on_start() {
    // The fields are a snapshot; later changes to the preferences do not reach them through this
    // code.
    const PrefsStore& stored = prefs();
    total_coins = stored.get_int(pref_keys::total_coins);
    air_strike_count = stored.get_int(pref_keys::air_strike_count);
    medic_pack_count = stored.get_int(pref_keys::medic_pack_count);
    if (is_game_play) send_message(&object(), messages::refresh_values);
}

}  // namespace velkaro
