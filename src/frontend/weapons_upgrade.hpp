// The upgrade panel: one page of upgrade bars per vehicle, opened on the
// page of the vehicle the garage asked for.
#pragma once
#include <vector>

#include "platform/component.hpp"
#include "platform/handle.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class weapons_upgrade final : public Component {
public:
    std::vector<Ref<GameObject>> guns;  // index n: the page of vehicle n
    int current_weapon = 0;
    Ref<GameObject> weapons_selection_panel;

    void on_enable() override;
    void back_pressed();

    static void describe(Description<weapons_upgrade>& d);
};

}  // namespace velkaro
