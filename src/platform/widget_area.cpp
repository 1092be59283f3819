/*
 * Finds a widget's rectangle by climbing from it to the nearest canvas, then laying out each
 * object inside the one above it on the way back down. The layout runs in reference pixels and is
 * turned into window pixels only at the end. Points on an edge count as contained, but rectangles
 * that only touch do not overlap.
 */
#include "platform/widget_area.hpp"

#include <cmath>
#include <vector>

#include "platform/game_object.hpp"
#include "platform/ui.hpp"

namespace velkaro {

bool WidgetArea::contains(Vec2 point) const {
    return point.x >= min.x && point.y >= min.y && point.x <= min.x + size.x && point.y <= min.y + size.y;
}

bool WidgetArea::overlaps(const WidgetArea& other) const {
    return other.min.x < min.x + size.x && min.x < other.min.x + other.size.x && other.min.y < min.y + size.y &&
           min.y < other.min.y + other.size.y;
}

// With min 100 and size 200 the centre is 200 and the half 100, so a point at 250 gives 0.5. A
// side without size gives 0 instead of a division by zero.
Vec2 WidgetArea::offset_from_centre(Vec2 point) const {
    const Vec2 half = size * 0.5f;
    const Vec2 centre = min + half;
    return {half.x > 0 ? (point.x - centre.x) / half.x : 0.f, half.y > 0 ? (point.y - centre.y) / half.y : 0.f};
}

std::optional<WidgetArea> widget_area(const GameObject& widget, Vec2 window_size) {
    std::vector<const GameObject*> chain;
    const Canvas* canvas = nullptr;
    for (const GameObject* o = &widget; o; o = o->parent()) {
        if ((canvas = o->get_component<Canvas>())) break;
        chain.push_back(o);
    }
    if (!canvas || !(window_size.x > 0 && window_size.y > 0)) return std::nullopt;

    // Window pixels per reference pixel, as the interface drawing scales the canvas.
    const Vec2 reference = canvas->reference_resolution;
    // The geometric mean of both ratios: a 1920x1080 window over a 960x540 reference gives 2.
    const float scale =
        reference.x > 0 && reference.y > 0 ? std::sqrt(window_size.x / reference.x * window_size.y / reference.y) : 1.f;
    WidgetArea area{{0, 0}, window_size / scale};
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        // Mirrored as the interface drawing mirrors it for right-to-left languages.
        const Vec2 moved(laid_out_offset((*it)->local_position().x), (*it)->local_position().y);
        const UiRect* rect = (*it)->get_component<UiRect>();
        // Without an enabled rectangle the object only shifts the area, and its children anchor to
        // the size of the one above.
        if (!rect || !rect->enabled()) {
            area.min += moved;
            continue;
        }
        const Vec2 anchor(laid_out_share(rect->anchor.x), rect->anchor.y);
        const Vec2 pivot(laid_out_share(rect->pivot.x), rect->pivot.y);
        const Vec2 offset(laid_out_offset(rect->position.x), rect->position.y);
        // In a parent 800 wide starting at 0, anchor 0.5 and offset 10 put the pivot at 410; a
        // widget 200 wide with pivot 0.5 then starts at 310.
        const Vec2 pivot_point = area.min + area.size * anchor + offset + moved;
        area = {pivot_point - rect->size * pivot, rect->size};
    }
    return WidgetArea{area.min * scale, area.size * scale};
}

}  // namespace velkaro
