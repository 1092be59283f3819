// An upgrade bar with its buy button: the stat's level as a bar, the next
// level's price on the button, "UPGRADED" once the top level is bought.
#pragma once
#include <vector>

#include "frontend/upgrade_stat_bar.hpp"

namespace velkaro {

class inventory final : public upgrade_stat_bar {
public:
    std::vector<int> upgrade_prices;  // index k: the price of level k
    Ref<TextLabel> upgrade_price_text;
    Ref<GameObject> upgrade_btn;
    Ref<GameObject> not_enough_coinobj;
    Ref<GameObject> weapon_upgrade_panel;  // where the not-enough-coins panel returns to
    int next_invent_no = 0;

    void on_enable() override { fill_bar(); }

    void upgrade_pressed();
    void fill_bar();

    static void describe(Description<inventory>& d);
};

}  // namespace velkaro
