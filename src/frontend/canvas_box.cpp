/*
 * Works out a widget's rectangle by climbing its parents to the nearest canvas and combining
 * anchors, pivots and scales on the way back down. Each level keeps its rectangle in its own
 * units, with the scale and offset that carry it to canvas pixels.
 */
#include "frontend/canvas_box.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engine.hpp"
#include "platform/screen.hpp"
#include "platform/ui.hpp"

namespace velkaro {
namespace {

// A rectangle in an object's own reference pixels and how they map to the canvas.
struct Placed {
    Vec2 min{0.f};
    Vec2 size{0.f};
    Vec2 scale{1.f};
    Vec2 offset{0.f};
    Vec2 to_canvas(Vec2 p) const { return p * scale + offset; }
};

// The canvas keeps the window's shape at the reference resolution's scale.
Vec2 canvas_size(const Canvas& canvas) {
    const Screen& screen = engine().screen();
    const Vec2 window(float(screen.width), float(screen.height));
    const Vec2 ref = canvas.reference_resolution;
    if (!(ref.x > 0.f && ref.y > 0.f) || !(window.x > 0.f && window.y > 0.f)) return ref;
    const Vec2 ratio = window / ref;
    // Dividing by the geometric mean keeps the reference area: a 1600x900 window on a 400x900
    // reference has ratios 4 and 1, mean 2, and gives 800x450.
    return window / std::sqrt(ratio.x * ratio.y);
}

Placed place(const GameObject& object) {
    if (const Canvas* canvas = object.get_component<Canvas>()) return {{0.f, 0.f}, canvas_size(*canvas)};
    const Placed parent = object.parent() ? place(*object.parent()) : Placed{};
    const Vec2 moved(object.local_position());
    Placed own{parent.min + moved, parent.size};
    Vec2 pivot_point = own.min + own.size * 0.5f;
    if (const UiRect* r = object.get_component<UiRect>(); r && r->enabled()) {
        pivot_point = parent.min + parent.size * r->anchor + r->position + moved;
        own.min = pivot_point - r->size * r->pivot;
        own.size = r->size;
    }
    const Vec2 own_scale(object.local_scale());
    own.scale = parent.scale * own_scale;
    // Keeps the pivot fixed while scaling: pivot 100 at scale 0.5 gets offset 50, and 100 * 0.5 +
    // 50 is 100 again.
    own.offset = parent.to_canvas(pivot_point - pivot_point * own_scale);
    return own;
}

CanvasBox to_box(const Placed& p, Vec2 min, Vec2 size) {
    const Vec2 a = p.to_canvas(min), b = p.to_canvas(min + size);
    // A negative scale swaps the corners, hence the absolute size.
    return {(a + b) * 0.5f, glm::abs(b - a)};
}

}  // namespace

CanvasBox canvas_box(const GameObject& object) {
    const Placed p = place(object);
    return to_box(p, p.min, p.size);
}

CanvasBox canvas_box(const GameObject& object, Vec2 own_size) {
    const Placed p = place(object);
    const Vec2 centre = p.min + p.size * 0.5f;
    return to_box(p, centre - own_size * 0.5f, own_size);
}

float gap_between(const CanvasBox& a, const CanvasBox& b) {
    const Vec2 gap = glm::abs(a.centre - b.centre) - (a.size + b.size) * 0.5f;
    // Overlap needs both axes negative: (-3, -5) gives -3, while (-2, 6) gives 6 and (3, 4) gives
    // 5.
    if (gap.x < 0.f && gap.y < 0.f) return std::max(gap.x, gap.y);
    return glm::length(glm::max(gap, Vec2(0.f)));
}

}  // namespace velkaro
