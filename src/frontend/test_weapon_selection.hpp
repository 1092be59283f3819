// A harness of the selection test scenes: logs what the selected-vehicle
// record holds and draws three buttons that show a selection menu or load
// the neighbouring test scenes.
#pragma once
#include "platform/component.hpp"
#include "platform/handle.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class test_weapon_selection final : public Component {
public:
    Ref<GameObject> weapon_sel_menu;

    void on_start() override;
    void on_gui() override;

    static void describe(Description<test_weapon_selection>& d);
};

}  // namespace velkaro
