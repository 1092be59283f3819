// The mission display of the level selection: missions 0 and 1 each show an
// open or a closed look, from the stored number of open levels, whenever the
// display is switched on.
#pragma once
#include <vector>

#include "platform/component.hpp"
#include "platform/handle.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class mission_sel_locking final : public Component {
public:
    static int levels_in_mission;
    std::vector<Ref<GameObject>> mission_unlocked;  // open look of missions 0 and 1
    std::vector<Ref<GameObject>> mission_locked;    // closed look of missions 0 and 1
    int levels_unlocked = 1;

    void on_enable() override;

    static void describe(Description<mission_sel_locking>& d);
};

}  // namespace velkaro
