// One of the two level-list scrollers: when the level page is shown, it
// moves the list (in world space, over a fixed number of frames) so that the
// newest open level comes to the reference point `Com1`, and puts the list
// back when the page is hidden.
#pragma once
#include <vector>

#include "frontend/level_list_direction.hpp"
#include "platform/component.hpp"
#include "platform/handle.hpp"
#include "platform/math.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class LevelSelectionScroll final : public Component {
public:
    selectType Scroll_Type = selectType::HORIZONTAL;
    float frames = 20.f;    // the move is spread over this many frames
    Ref<GameObject> Com1;   // where the newest open level should end up
    Ref<GameObject> panel;  // the list that moves
    Vec3 OriginalPos_PanelObj{0.f};
    std::vector<Ref<GameObject>> Levels_Unlocked;  // open looks, from the page's level_selection_locking
    int UnLocked_Level = 0;
    bool start = false;  // a move is in progress
    float distance = 0.f;
    Vec3 InitalPos{0.f};
    Vec3 DestPos{0.f};
    float time_Fac = 0.1f;

    void on_enable() override;
    void on_update() override;
    void on_disable() override;

    // Stops the automatic move (the player took the list).
    void StartDrag();
    // How far apart the two objects stand along the list's direction.
    float DistanceX(const GameObject& a, const GameObject& b) const;

    static void describe(Description<LevelSelectionScroll>& d);

private:
    Sequence move_to_newest_level();
    bool plan_move();

    bool original_recorded_ = false;  // the list's place before this showing is known
};

}  // namespace velkaro
