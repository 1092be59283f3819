// The two older item stores, `store` and `store1`, drawn with the
// immediate-mode interface in their day. Their drawing is never shown (the
// flag is cleared when they are made and nothing sets it); what stays live is
// their first-run stock and, in play, the recount they ask of the in-game
// interface ("refresh_values" to their own object) when they start.
#pragma once
#include "platform/component.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class legacy_drawn_store : public Component {
public:
    bool is_game_play = false;  // scene data: the store stands in a gameplay scene
    bool show_store = true;     // the drawn store; cleared when made
    int total_coins = 0;
    int air_strike_count = 0;
    int medic_pack_count = 0;

    void on_create() override;
    void on_start() override;

    static void describe(Description<legacy_drawn_store>& d);

protected:
    legacy_drawn_store(int first_air_strikes, int first_medic_packs)
        : first_air_strikes_(first_air_strikes), first_medic_packs_(first_medic_packs) {}

private:
    int first_air_strikes_;
    int first_medic_packs_;
};

// Four air strikes and two medic packs on a first run.
class store final : public legacy_drawn_store {
public:
    store() : legacy_drawn_store(4, 2) {}
    static void describe(Description<store>& d) { d.inherit<legacy_drawn_store>(); }
};

// One of each on a first run.
class store1 final : public legacy_drawn_store {
public:
    store1() : legacy_drawn_store(1, 1) {}
    static void describe(Description<store1>& d) { d.inherit<legacy_drawn_store>(); }
};

}  // namespace velkaro
