// The other level-list scroller, for a list on an interface panel: when the
// page is shown it slides the list from its start until the newest open
// level's button reaches the centre marker, and afterwards springs the list
// back whenever it is let go past its first or last button.
//
// Each level button carries a box collider and a body; only the newest open
// level keeps its collider while the list slides, and the marker test uses
// it. The boxes are measured on the canvas: a button's box is centred on its
// rectangle and starts out at the rectangle's size; the marker's box is its
// rectangle.
#pragma once
#include <vector>

#include "frontend/level_list_direction.hpp"
#include "platform/component.hpp"
#include "platform/handle.hpp"
#include "platform/math.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class Button;
class UiRect;

class levelSelection_Scroll final : public Component {
public:
    selectType Scroll_Type = selectType::HORIZONTAL;
    Ref<UiRect> mid_coll;                   // the marker at the centre of the view
    std::vector<Ref<GameObject>> unlocked;  // the button of level i at index i; 0 unused
    Ref<UiRect> panel;                      // the content that scrolls: its anchored position moves
    std::vector<Ref<Button>> bttn;          // the level buttons in list order; first and last bound the list
    Ref<UiRect> center;                     // kept for the scene; nothing reads it
    bool dragging = false;
    int unlocked_level_number = 0;
    float coll_size_x = 0.f;
    float coll_size_y = 0.f;
    float speed = 0.f;
    bool start = false;  // sliding towards the newest open level

    void on_enable() override;
    void on_update() override;
    void on_disable() override;

    void StartDrag() { dragging = true; }
    void EndDrag() { dragging = false; }
    // One step of the list's anchored position towards `position`.
    void LerpToBttn(float position);

    bool has_collider(int level) const;
    bool has_rigid_body(int level) const;
    Vec2 collider_size(int level) const;

    static void describe(Description<levelSelection_Scroll>& d);

private:
    struct ButtonBody {
        bool rigid_body = true;
        bool collider = true;
        Vec2 size{0.f};
    };

    void take_bodies_from_scene();
    void remove_body_and_collider(int level);
    bool newest_level_at_marker() const;
    bool has_button(int level) const;
    float list_position() const;

    std::vector<ButtonBody> bodies_;  // beside `unlocked`
};

}  // namespace velkaro
