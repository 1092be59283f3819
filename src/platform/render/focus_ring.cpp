/*
 * Finds the focused object among the laid-out widgets and outlines it in two passes, leaving the
 * frame untouched when no navigator lives, the focus is hidden or its object was not laid out.
 */
#include "platform/render/focus_ring.hpp"

#include "platform/render/focus_navigator.hpp"
#include "platform/ui.hpp"

namespace velkaro::render {
namespace {

constexpr glm::vec4 ring_gold{1.f, 0.76f, 0.10f, 1.f};
constexpr glm::vec4 ring_glow{1.f, 0.76f, 0.10f, 0.28f};

UiRect grown(const UiRect& r, float by) { return {r.x - by, r.y - by, r.width + 2.f * by, r.height + 2.f * by}; }

}  // namespace

void paint_focus_ring(std::span<const LaidOutWidget> widgets) {
    const FocusNavigator* navigator = FocusNavigator::current();
    if (!navigator || !navigator->shown()) return;
    const GameObject* focused = navigator->focused();
    for (const LaidOutWidget& w : widgets) {
        if (w.object != focused) continue;
        const PanelStyle* style = enabled_component<PanelStyle>(*w.object);
        const float radius = (style ? style->corner_radius : 8.f) * w.scale;
        const float gap = 4.f * w.scale;
        // Each radius grows by as much as its rectangle: at scale 1 with the fallback radius 8,
        // the glow stands 7 out with radius 15 and the ring 4 out with radius 11. The ring comes
        // second so it lies over the glow.
        draw_ui_outline(grown(w.rect, gap + 3.f * w.scale), ring_glow, radius + gap + 3.f * w.scale, 5.f * w.scale);
        draw_ui_outline(grown(w.rect, gap), ring_gold, radius + gap, 3.f * w.scale);
        return;
    }
}

}  // namespace velkaro::render
