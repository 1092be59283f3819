/*
 * Measures the current caption first, then sizes the plate round the measured words and draws
 * shadow, plate and text in that order, so each lies over the one before. Nothing is drawn when
 * there is no caption for the given time.
 */
#include "platform/render/caption_strip.hpp"

#include <algorithm>
#include <cmath>

#include "platform/accessibility.hpp"
#include "platform/captions.hpp"
#include "platform/render/ui_drawing.hpp"
#include "platform/render/widget_layout.hpp"

namespace velkaro::render {
namespace {

constexpr glm::vec4 plate{0.02f, 0.04f, 0.08f, 0.82f};
constexpr float words_size = 28.f;     // reference pixels, before the text size
constexpr float above_bottom = 150.f;  // clear of the speed display and the bottom banner
constexpr float widest = 900.f;

}  // namespace

void paint_caption(double now, glm::vec2 window_size) {
    const auto words = caption_at(now);
    if (!words) return;
    const float scale = canvas_scale({1280.f, 720.f}, window_size);
    TextStyle style;
    style.size = words_size * scale * accessibility().text_scale();
    style.color = glm::vec4(1.f);
    style.horizontal = HorizontalAlign::center;
    style.vertical = VerticalAlign::middle;
    style.wrap = true;
    style.shrink = true;
    const float width = std::min(widest * scale, window_size.x - 40.f * scale);
    const TextFit fit = fit_ui_text(*words, {0.f, 0.f, width, style.size * 3.f}, style);
    const float pad = 14.f * scale;
    // The words end 150 reference pixels above the bottom and the plate 14 lower: in a window 720
    // high at scale 1, at y = 570 and y = 584.
    const UiRect box{(window_size.x - fit.extent.x) * 0.5f - pad,
                     window_size.y - above_bottom * scale - fit.extent.y - pad, fit.extent.x + 2.f * pad,
                     fit.extent.y + 2.f * pad};
    draw_ui_shadow(box, 10.f * scale, 8.f * scale);
    draw_ui_rect(box, plate, 10.f * scale);
    // The box was measured for the fitted size, so the words must be drawn at that size too.
    style.size = fit.size;
    draw_ui_text(*words, {box.x + pad, box.y + pad, fit.extent.x, fit.extent.y}, style);
}

}  // namespace velkaro::render
