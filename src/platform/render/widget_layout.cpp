/*
 * Flattens the object trees under the given roots into one list of window rectangles.
 * lay_out_widgets collects the canvases, sorts them, lets LayoutWalk go down each tree parent
 * first, and then drops what a modal panel covers before the next canvas is added. Rectangles stay
 * in unscaled reference pixels with y up all through the walk, while the scales gather separately
 * in a Mapping; emit joins the two and flips y. The list's order is its meaning: later entries lie
 * on top.
 */
#include "platform/render/widget_layout.hpp"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

#include "platform/game_object.hpp"
#include "platform/ui.hpp"

namespace velkaro::render {
namespace {

// Takes a node's own reference pixels to window pixels from the bottom-left.
struct Mapping {
    glm::vec2 scale{1.f};
    glm::vec2 offset{0.f};
    glm::vec2 apply(glm::vec2 p) const { return p * scale + offset; }
};

// Goes depth first, so canvases with equal sort order reach the stable sort in hierarchy order. An
// inactive object hides its whole subtree, canvases included.
void find_canvases(GameObject& object, std::vector<std::pair<Canvas*, GameObject*>>& out) {
    if (!object.active_self()) return;
    if (Canvas* canvas = object.get_component<Canvas>()) {
        if (canvas->enabled()) out.emplace_back(canvas, &object);
        return;  // what lies below belongs to this canvas, shown or not
    }
    for (const auto& child : object.children()) find_canvases(*child, out);
}

class LayoutWalk {
public:
    LayoutWalk(glm::vec2 window, std::vector<LaidOutWidget>& out) : window_(window), out_(out) {}

    void canvas(const Canvas& canvas, GameObject& object) {
        const float scale = canvas_scale(canvas.reference_resolution, window_);
        // The root rectangle spans the window, not the reference resolution. With a reference of
        // 2000x500 in a 1000x1000 window the ratios are 0.5 and 2, the scale is 1 and the canvas
        // is 1000x1000 reference pixels.
        const CanvasRect whole{{0.f, 0.f}, window_ / scale};
        const Mapping mapping{glm::vec2(scale), glm::vec2(0.f)};
        emit(object, whole, mapping);
        for (const auto& child : object.children()) node(*child, whole, mapping);
    }

private:
    void node(GameObject& object, const CanvasRect& parent, const Mapping& parent_mapping) {
        if (!object.active_self()) return;
        const glm::vec2 moved(laid_out_offset(object.local_position().x), object.local_position().y);
        // Without an enabled UiRect the object takes its parent's size, shifted by its local
        // position, and scales about its centre.
        CanvasRect rect{parent.min + moved, parent.size};
        glm::vec2 pivot_point = rect.min + rect.size * 0.5f;
        if (const velkaro::UiRect* r = object.get_component<velkaro::UiRect>(); r && r->enabled()) {
            const glm::vec2 anchor(laid_out_share(r->anchor.x), r->anchor.y);
            const glm::vec2 pivot(laid_out_share(r->pivot.x), r->pivot.y);
            const glm::vec2 offset(laid_out_offset(r->position.x), r->position.y);
            rect = place_in_parent(parent, anchor, offset + moved, r->size, pivot);
            pivot_point = rect.min + rect.size * pivot;
        }
        const glm::vec2 own_scale(object.local_scale());
        // Scales about the pivot, then applies the parent's mapping. With an identity parent, a
        // pivot at 100 and a scale of 2, the offset is 100 - 200 = -100, so 100 stays at 100 and
        // 110 lands on 120. Children get this mapping, so scales multiply down the tree.
        const Mapping mapping{parent_mapping.scale * own_scale,
                              parent_mapping.apply(pivot_point - pivot_point * own_scale)};
        emit(object, rect, mapping);
        for (const auto& child : object.children()) node(*child, rect, mapping);
    }

    void emit(GameObject& object, const CanvasRect& rect, const Mapping& mapping) {
        const glm::vec2 a = mapping.apply(rect.min);
        const glm::vec2 b = mapping.apply(rect.min + rect.size);
        // A negative local scale swaps the corners; sorting them keeps width and height from going
        // negative.
        const glm::vec2 low = glm::min(a, b), high = glm::max(a, b);
        const UiRect window_rect{low.x, window_.y - high.y, high.x - low.x, high.y - low.y};
        // Under uneven scaling the smaller axis sets the scale, and its sign is dropped so that a
        // mirrored widget still has a positive one.
        out_.push_back({&object, window_rect, std::min(std::abs(mapping.scale.x), std::abs(mapping.scale.y))});
    }

    glm::vec2 window_;
    std::vector<LaidOutWidget>& out_;
};

// What a canvas drew before its topmost shown modal panel goes, except the
// objects the panel sits in.
void drop_under_modal(std::vector<LaidOutWidget>& out, std::size_t first) {
    // The list size stands for "no modal panel found".
    std::size_t modal = out.size();
    // Searches backwards because the last entry is the topmost, and stops at `first` so that
    // earlier canvases are left alone.
    for (std::size_t i = out.size(); i-- > first;)
        if (enabled_component<ModalPanel>(*out[i].object)) {
            modal = i;
            break;
        }
    if (modal == out.size()) return;
    const GameObject& panel = *out[modal].object;
    const auto begin = out.begin() + std::ptrdiff_t(first), end = out.begin() + std::ptrdiff_t(modal);
    // The range ends at the panel, so the panel and all that was drawn after it stay in their
    // order.
    out.erase(std::remove_if(begin, end, [&](const LaidOutWidget& w) { return !panel.is_descendant_of(w.object); }),
              end);
}

}  // namespace

float canvas_scale(glm::vec2 reference_resolution, glm::vec2 window_size) {
    // Written as a negation so that NaN also falls back to 1.
    if (!(reference_resolution.x > 0.f && reference_resolution.y > 0.f)) return 1.f;
    const glm::vec2 ratio = window_size / reference_resolution;
    const float scale = std::sqrt(ratio.x * ratio.y);
    // A window side of zero gives a scale of 0, by which LayoutWalk::canvas would divide.
    return scale > 0.f ? scale : 1.f;
}

CanvasRect place_in_parent(const CanvasRect& parent, glm::vec2 anchor, glm::vec2 offset, glm::vec2 size,
                           glm::vec2 pivot) {
    // Parent from 0 to 1000, anchor 1, offset -20, size 200, pivot 1: the pivot point is 980 and
    // the left edge 780.
    const glm::vec2 pivot_point = parent.min + parent.size * anchor + offset;
    return {pivot_point - size * pivot, size};
}

std::vector<LaidOutWidget> lay_out_widgets(const std::vector<std::unique_ptr<GameObject>>& roots,
                                           glm::vec2 window_size) {
    std::vector<std::pair<Canvas*, GameObject*>> canvases;
    for (const auto& root : roots) find_canvases(*root, canvases);
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const auto& a, const auto& b) { return a.first->sort_order < b.first->sort_order; });
    std::vector<LaidOutWidget> out;
    if (!(window_size.x > 0.f && window_size.y > 0.f)) return out;
    LayoutWalk walk(window_size, out);
    for (auto& [canvas, object] : canvases) {
        // Marks where this canvas's widgets begin, so its modal panel clears nothing of the
        // canvases below.
        const std::size_t first = out.size();
        walk.canvas(*canvas, *object);
        drop_under_modal(out, first);
    }
    return out;
}

}  // namespace velkaro::render
