// Upgrade pips of the clip-size stat: one pip per level reached, and the
// next level's price while one is left. Its buy button's action is wired
// in the scene.
#pragma once
#include <string>
#include <vector>

#include "platform/component.hpp"
#include "platform/handle.hpp"
#include "platform/reflection.hpp"
#include "platform/ui.hpp"

namespace velkaro {

class clip_size_controller final : public Component {
public:
    int weapon_number = 1;
    int initial_value = 1;
    int final_value = 3;
    std::vector<Ref<GameObject>> blips;  // index k (from 1): pip k
    std::vector<int> upgrade_prices;     // index k: the price of level k
    Ref<TextLabel> upgrade_price_text;
    Ref<GameObject> upgrade_btn;
    std::string weapon_name;

    void on_create() override;
    void on_enable() override { activate_blips(); }
    void activate_blips();

    static void describe(Description<clip_size_controller>& d);
};

}  // namespace velkaro
