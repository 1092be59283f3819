// The equip button and the "equipped" mark of one vehicle entry (an entry
// that also carries `guns`): the mark on the selected vehicle, the button
// on the others.
#pragma once
#include "platform/component.hpp"
#include "platform/handle.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class equip_weapon_buttons final : public Component {
public:
    Ref<GameObject> equip_btn_obj;
    Ref<GameObject> equiped_btn_obj;
    int my_weapon_no = -1;
    int weapon_no = 0;

    void on_start() override { activate_equip_btn(); }
    void on_enable() override { activate_equip_btn(); }

    // Selects the vehicle the panel shows (which is this entry's only while
    // the panel shows it).
    void btn_equip();
    void activate_equip_btn();

    static void describe(Description<equip_weapon_buttons>& d);
};

}  // namespace velkaro
