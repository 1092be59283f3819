// A count display: one label showing the player's coins, stars, medic packs,
// air strikes or grenades as stored. Every panel that changes a count asks
// all displays of the scene to show again ("show").
#pragma once
#include <string>

#include "platform/component.hpp"
#include "platform/handle.hpp"
#include "platform/reflection.hpp"
#include "platform/ui.hpp"

namespace velkaro {

enum class value_type { coins, stars, medic, airstrike, grenade };

class show_values final : public Component {
public:
    value_type type = value_type::coins;
    Ref<TextLabel> text;
    int coins_count = 0;
    int medic = 0;
    int airstrike = 0;
    int grenade = 0;
    int total_str = 0;

    void on_create() override { show(); }
    void on_start() override { show(); }
    void on_enable() override { show(); }

    void show();
    // Sums the three star strings into total_str.
    int cal_stars();

    static void describe(Description<show_values>& d);
};

}  // namespace velkaro

VELKARO_ENUM(velkaro::value_type, "coins", "stars", "medic", "airstrike", "grenade")
