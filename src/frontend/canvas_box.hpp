// Where a widget stands on its canvas, in the canvas's reference pixels (y
// up), by the rules the window lays widgets out with: each UI rectangle's
// pivot sits at its anchor inside the parent's rectangle, moved by its
// offset and its local position, and local scales shrink or grow what lies
// below. The menu's level list measures its buttons with it.
#pragma once
#include "platform/game_object.hpp"
#include "platform/math.hpp"

namespace velkaro {

struct CanvasBox {
    Vec2 centre{0.f};
    Vec2 size{0.f};
};

// The object's rectangle; `own_size` replaces its UI rectangle's size
// (scaled like it) when given, as a collider box on the widget would.
CanvasBox canvas_box(const GameObject& object);
CanvasBox canvas_box(const GameObject& object, Vec2 own_size);

// The gap between two boxes: the distance between their nearest points, or
// how deep they overlap as a negative number.
float gap_between(const CanvasBox& a, const CanvasBox& b);

}  // namespace velkaro
