// Drawing the game's interface widgets (rectangles, pictures with a fill,
// text) into ImGui's background list, in window pixels from the top left.
// Call between UiLayer::begin_ui_frame() and end_ui_frame(); outside an open
// interface frame they draw nothing.
#pragma once
#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/render/render_ids.hpp"

namespace velkaro::render {

struct UiRect {
    float x = 0.f, y = 0.f, width = 0.f, height = 0.f;

    bool contains(glm::vec2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
};

enum class FillMethod {
    horizontal,  // from the left edge
    vertical,    // from the bottom edge
    radial,      // clockwise from twelve o'clock
};

struct ImageFill {
    FillMethod method = FillMethod::horizontal;
    float amount = 1.f;  // 0..1, held in that range
};

enum class HorizontalAlign { left, center, right };
enum class VerticalAlign { top, middle, bottom };

struct TextStyle {
    float size = 24.f;  // line height in pixels
    glm::vec4 color{1.f};
    HorizontalAlign horizontal = HorizontalAlign::left;
    VerticalAlign vertical = VerticalAlign::top;
    bool wrap = false;  // break lines at words to fit the width
};

void draw_ui_rect(const UiRect& rect, glm::vec4 color, float corner_radius = 0.f);

// A texture (none: a plain patch) tinted by `color`, showing `fill` of it.
void draw_ui_image(TextureId texture, const UiRect& rect, glm::vec4 color = glm::vec4(1.f),
                   ImageFill fill = {});

// UTF-8 text laid out in `rect`; lines are split at '\n'. Not clipped.
void draw_ui_text(std::string_view text, const UiRect& rect, const TextStyle& style);

// The size the text takes on one line per '\n', before wrapping; zero until
// the first interface frame has made the fonts.
glm::vec2 measure_ui_text(std::string_view text, float size);

}  // namespace velkaro::render
