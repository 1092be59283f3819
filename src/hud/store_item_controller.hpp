// The consumable items of a gameplay scene: the stock loaded from the store,
// spent one at a time (air strikes, medical kits, grenades), each spend
// stored at once and shown on the in-game interface.
#pragma once
#include "platform/component.hpp"
#include "platform/handle.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class InGameGUI;

class store_item_controller final : public Component {
public:
    int air_strike_count = 0;
    int medic_pack_count = 0;
    int grenade_count = 0;
    int shield_count = 0;  // shown, never spent here
    int rocket_count = 0;  // never loaded
    Ref<InGameGUI> gui_script;
    Ref<GameObject> player;       // the object tagged "Player" at start, if any
    Ref<GameObject> item_picker;  // told "Grenade" when one is thrown
    bool can_bombar = false;

    void on_start() override;

    void calculate_variable_values();
    void set_gui_values();
    void bombard_enemies();
    void consume_air_strike();
    void consume_grenade();
    void use_medic_kit();
    void consume_rocket();

    static void describe(Description<store_item_controller>& d);
};

}  // namespace velkaro
