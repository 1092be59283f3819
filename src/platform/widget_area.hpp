// Where an on-screen widget stands, for the touch controls' hit tests and the
// ad screen's banner that keeps clear of controls: the
// widget's UI rectangle laid out from its canvas (anchor, offset, size,
// pivot, moved by local positions) in window pixels from the bottom-left,
// the way touches are reported. Local scales are ignored: controls do not
// pulse while held.
#pragma once
#include <optional>

#include "platform/math.hpp"

namespace velkaro {

class GameObject;

struct WidgetArea {
    Vec2 min{0};
    Vec2 size{0};
    bool contains(Vec2 point) const;
    // Whether the two share more than an edge.
    bool overlaps(const WidgetArea& other) const;
    // The point relative to the centre, -1..1 across each half (unclamped).
    Vec2 offset_from_centre(Vec2 point) const;
};

// Null when the widget is not below a canvas.
std::optional<WidgetArea> widget_area(const GameObject& widget, Vec2 window_size);

}  // namespace velkaro
