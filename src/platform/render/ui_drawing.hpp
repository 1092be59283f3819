// Drawing the game's interface widgets (rectangles, soft shadows, pictures
// with a fill, text in the game's faces) into ImGui's background list, in window pixels from the top left.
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
    horizontal_from_right,
    vertical,  // from the bottom edge
    radial,    // clockwise from twelve o'clock
};

struct ImageFill {
    FillMethod method = FillMethod::horizontal;
    float amount = 1.f;  // 0..1, held in that range
};

enum class HorizontalAlign { left, center, right };
enum class FontFace { text, display };
enum class VerticalAlign { top, middle, bottom };

struct TextStyle {
    float size = 24.f;  // line height in pixels
    glm::vec4 color{1.f};
    HorizontalAlign horizontal = HorizontalAlign::left;
    VerticalAlign vertical = VerticalAlign::top;
    bool wrap = false;    // break lines at words to fit the width
    bool shrink = false;  // when it does not fit the box, smaller, down to smallest_share of the size
    FontFace face = FontFace::text;
    float slant = 0.f;            // glyphs lean right by this share of their height
    bool shadow = false;          // a soft drop shadow under the glyphs
    float smallest_share = 0.6f;  // shrink_floor, unless the text was enlarged
};

// Text smaller than this share of its size reads as a mistake: it overflows instead.
constexpr float shrink_floor = 0.6f;

// How text comes out in a box: the size it is drawn at and whether it fits
// (every line within the width, the lines within the height).
struct TextFit {
    float size = 0.f;
    int lines = 0;
    glm::vec2 extent{0.f};  // width of the widest line, height of the lines
    bool fits = true;
};

void draw_ui_rect(const UiRect& rect, glm::vec4 color, float corner_radius = 0.f);

// A soft shadow around `rect`: rings of falling strength out to `spread`.
void draw_ui_shadow(const UiRect& rect, float corner_radius, float spread, float strength = 0.35f);

// A rectangle shaded from `top` to `bottom`, rounded (the gradient follows
// the rounding only approximately: the middle band is square).
void draw_ui_gradient(const UiRect& rect, glm::vec4 top, glm::vec4 bottom, float corner_radius = 0.f);

void draw_ui_outline(const UiRect& rect, glm::vec4 color, float corner_radius, float width);

// A texture (none: a plain patch) tinted by `color`, showing `fill` of it.
void draw_ui_image(TextureId texture, const UiRect& rect, glm::vec4 color = glm::vec4(1.f), ImageFill fill = {});

// UTF-8 text laid out in `rect`; lines are split at '\n'. Not clipped.
void draw_ui_text(std::string_view text, const UiRect& rect, const TextStyle& style);

// Where draw_ui_text would put the text; needs the interface fonts.
TextFit fit_ui_text(std::string_view text, const UiRect& rect, const TextStyle& style);

// Whether every character of the text has a glyph in the face.
bool ui_face_covers(std::string_view text, FontFace face);

// The size the text takes on one line per '\n', before wrapping; zero until
// the first interface frame has made the fonts.
glm::vec2 measure_ui_text(std::string_view text, float size, FontFace face = FontFace::text);

}  // namespace velkaro::render
