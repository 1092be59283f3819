// The level page of the level selection: each level button shows its open
// look when the level is open and its closed look otherwise, worked out
// afresh from the stored number of open levels whenever the page is shown.
#pragma once
#include <vector>

#include "platform/component.hpp"
#include "platform/handle.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class level_selection_locking final : public Component {
public:
    std::vector<Ref<GameObject>> unlocked_levels;  // open look of level i at index i; 0 unused
    std::vector<Ref<GameObject>> locked_levels;    // closed look of level i at index i
    Ref<GameObject> desired_scroll_rect;           // kept for the scene; nothing reads it
    int levels_unlocked = 1;
    int mission_selected = 0;
    int car_num = 0;

    void on_enable() override;

    // How many levels of mission page `mission` show open when `unlocked`
    // levels are open and a mission holds `per_mission` of them.
    static int open_levels_on_page(int unlocked, int per_mission, int mission);

    static void describe(Description<level_selection_locking>& d);
};

}  // namespace velkaro
