/*
 * Draws interface shapes, pictures and text into ImGui's background list, in screen units with y
 * downwards. Each draw call looks up that list first and does nothing when no frame is open.
 * Shapes push a texture id that tells opaque patches from blended ones, and pop it again before
 * returning. Text goes through fit_lines(), which tries sizes and line breaks until the box holds
 * it; measuring and drawing share that step, so they agree on the result.
 */
#include "platform/render/ui_drawing.hpp"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <vector>

#include <imgui.h>
#include <imgui_internal.h>
#include <glm/gtc/constants.hpp>

#include "platform/render/ui_layer.hpp"
#include "platform/render/ui_renderer.hpp"

namespace velkaro::render {
namespace {

ImU32 packed(glm::vec4 c) { return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a)); }

ImDrawList* background() { return ui_frame_is_open() ? ImGui::GetBackgroundDrawList() : nullptr; }

// A plain patch needs no blending when it is whole and its edges are not smoothed.
ImTextureID plain_patch(glm::vec4 color, bool smoothed_edges) {
    return color.a >= 1.f && !smoothed_edges ? UiRenderer::plain_opaque() : UiRenderer::plain_blended();
}

// Points into the caller's text and owns nothing, so it is good only while that text lives. The
// end is one past the last character.
struct Line {
    const char* begin;
    const char* end;
};

// Splits at newlines first, then at spaces if `wrap_width` is above zero. There is at least one
// line in the result, even for empty text, and a trailing newline adds an empty one.
std::vector<Line> lay_out_lines(const ImFont& font, float size, std::string_view text, float wrap_width) {
    std::vector<Line> lines;
    const char* p = text.data();
    const char* const text_end = p + text.size();
    while (true) {
        const char* paragraph_end = std::find(p, text_end, '\n');
        if (wrap_width <= 0.f) {
            lines.push_back({p, paragraph_end});
        } else {
            // Greedy breaks at spaces only: a word wider than the box stays whole on its line.
            const auto width_of = [&](const char* b, const char* e) {
                return font.CalcTextSizeA(size, FLT_MAX, 0.f, b, e).x;
            };
            while (p < paragraph_end && *p == ' ') ++p;
            const char* line_start = p;
            const char* line_end = p;
            while (p < paragraph_end) {
                const char* word_end = std::find(p, paragraph_end, ' ');
                // The line so far is measured together with the next word. With room for five
                // equal characters, "aa bb cc" takes "aa", then "aa bb", then breaks before "cc".
                // The first word of a line skips the test, and the spaces at a break belong to
                // neither line.
                if (line_end != line_start && width_of(line_start, word_end) > wrap_width) {
                    lines.push_back({line_start, line_end});
                    line_start = p;
                }
                line_end = word_end;
                p = word_end;
                while (p < paragraph_end && *p == ' ') ++p;
            }
            lines.push_back({line_start, line_end});
        }
        if (paragraph_end == text_end) break;
        p = paragraph_end + 1;
    }
    return lines;
}

// Where the ray from the centre at `angle` (clockwise from up) leaves the rect.
ImVec2 radial_edge_point(const UiRect& r, float angle) {
    const glm::vec2 half(r.width * 0.5f, r.height * 0.5f);
    const glm::vec2 dir(std::sin(angle), -std::cos(angle));
    // The nearer of the two sides the ray heads for stops it. In a rect 100 by 50, a ray at 45
    // degrees would meet the right side after 70.7 but the top after 35.4, so it ends 25 right of
    // the centre and 25 up. A direction almost parallel to a side skips it, which avoids dividing
    // by nearly zero.
    float reach = FLT_MAX;
    if (std::abs(dir.x) > 1e-6f) reach = std::min(reach, half.x / std::abs(dir.x));
    if (std::abs(dir.y) > 1e-6f) reach = std::min(reach, half.y / std::abs(dir.y));
    const glm::vec2 p = r.center() + dir * reach;
    return {p.x, p.y};
}

void draw_radial(ImDrawList& list, ImTextureID texture, bool textured, const UiRect& r, float amount, ImU32 color) {
    const float end = amount * glm::two_pi<float>();
    // The angle from straight up to the top right corner; the other three follow by symmetry,
    // listed clockwise. Each corner the sweep has passed becomes a point of the fan, or a triangle
    // would cut straight across it. A square filled by half gets 0, 45, 135 and 180 degrees, so
    // three triangles.
    const float corner = std::atan2(r.width, r.height);
    std::vector<float> angles{0.f};
    for (float a : {corner, glm::pi<float>() - corner, glm::pi<float>() + corner, glm::two_pi<float>() - corner})
        if (a < end) angles.push_back(a);
    angles.push_back(end);

    const auto uv_of = [&](ImVec2 p) {
        if (!textured) return ImVec2(0.f, 0.f);                              // plain patches read no texture
        return ImVec2((p.x - r.x) / r.width, 1.f - (p.y - r.y) / r.height);  // textures are bottom-up
    };
    const glm::vec2 c = r.center();
    const ImVec2 centre(c.x, c.y);
    list.PushTextureID(texture);
    const int triangles = int(angles.size()) - 1;
    // PrimVtx writes one index along with each vertex, so both counts are three per triangle and
    // must match the loop exactly.
    list.PrimReserve(triangles * 3, triangles * 3);
    for (int i = 0; i < triangles; ++i) {
        const ImVec2 a = radial_edge_point(r, angles[std::size_t(i)]);
        const ImVec2 b = radial_edge_point(r, angles[std::size_t(i) + 1]);
        list.PrimVtx(centre, uv_of(centre), color);
        list.PrimVtx(a, uv_of(a), color);
        list.PrimVtx(b, uv_of(b), color);
    }
    list.PopTextureID();
}

}  // namespace

void draw_ui_rect(const UiRect& rect, glm::vec4 color, float corner_radius) {
    ImDrawList* list = background();
    if (!list || color.a <= 0.f) return;
    list->PushTextureID(plain_patch(color, corner_radius > 0.f));
    list->AddRectFilled({rect.x, rect.y}, {rect.x + rect.width, rect.y + rect.height}, packed(color), corner_radius);
    list->PopTextureID();
}

void draw_ui_shadow(const UiRect& rect, float corner_radius, float spread, float strength) {
    ImDrawList* list = background();
    if (!list || spread <= 0.f || strength <= 0.f) return;
    // Bands drawn as strokes cost only the pixels of the ring, not the panel's.
    constexpr int bands = 4;
    // A spread of 8 gives bands 2 wide, centred 1, 3, 5 and 7 outside the rect, with strengths
    // falling as 1, 0.56, 0.25 and 0.06. Strokes are half a unit thicker than a band so that
    // neighbours overlap and leave no gap.
    const float band = spread / float(bands);
    list->PushTextureID(UiRenderer::plain_blended());
    for (int i = 0; i < bands; ++i) {
        const float out = band * (float(i) + 0.5f);
        const float fade = 1.f - float(i) / float(bands);
        const glm::vec4 c(0.f, 0.f, 0.02f, strength * fade * fade * 0.6f);
        list->AddRect({rect.x - out, rect.y - out}, {rect.x + rect.width + out, rect.y + rect.height + out}, packed(c),
                      corner_radius + out, 0, band + 0.5f);
    }
    list->PopTextureID();
}

void draw_ui_gradient(const UiRect& rect, glm::vec4 top, glm::vec4 bottom, float corner_radius) {
    ImDrawList* list = background();
    if (!list) return;
    // Half the shorter side is the largest radius that fits: a rect 200 by 40 asked for 30 gets
    // 20. The two caps then meet and the middle part is left out.
    const float r = std::min(corner_radius, std::min(rect.width, rect.height) * 0.5f);
    const bool whole = top.a >= 1.f && bottom.a >= 1.f;
    const float x0 = rect.x, x1 = rect.x + rect.width, y0 = rect.y, y1 = rect.y + rect.height;
    // A radius above zero also means a height above zero, which the division in `mix` relies on.
    if (r > 0.f) {
        // Rounded caps first; the shaded middle then covers their inner seams.
        const auto mix = [&](float at) { return top + (bottom - top) * ((at - y0) / rect.height); };
        list->PushTextureID(UiRenderer::plain_blended());
        // The caps take the colour where they meet the middle, so no seam shows.
        list->AddRectFilled({x0, y0}, {x1, y0 + r + 1.f}, packed(mix(y0 + r)), r, ImDrawFlags_RoundCornersTop);
        list->AddRectFilled({x0, y1 - r - 1.f}, {x1, y1}, packed(mix(y1 - r)), r, ImDrawFlags_RoundCornersBottom);
        list->PopTextureID();
        if (y1 - y0 > 2.f * r) {
            list->PushTextureID(whole ? UiRenderer::plain_opaque() : UiRenderer::plain_blended());
            const ImU32 a = packed(mix(y0 + r)), b = packed(mix(y1 - r));
            // Colours go clockwise from the top left, so the first pair is the upper edge and the
            // second the lower.
            list->AddRectFilledMultiColor({x0, y0 + r}, {x1, y1 - r}, a, a, b, b);
            list->PopTextureID();
        }
        return;
    }
    list->PushTextureID(whole ? UiRenderer::plain_opaque() : UiRenderer::plain_blended());
    list->AddRectFilledMultiColor({x0, y0}, {x1, y1}, packed(top), packed(top), packed(bottom), packed(bottom));
    list->PopTextureID();
}

void draw_ui_outline(const UiRect& rect, glm::vec4 color, float corner_radius, float width) {
    ImDrawList* list = background();
    if (!list || width <= 0.f || color.a <= 0.f) return;
    // A stroke is centred on its path, so moving the path in by half the width keeps the outline
    // inside the rect. A width of 4 moves it in by 2 and turns a radius of 10 into 8.
    const float half = width * 0.5f;
    list->PushTextureID(UiRenderer::plain_blended());
    list->AddRect({rect.x + half, rect.y + half}, {rect.x + rect.width - half, rect.y + rect.height - half},
                  packed(color), std::max(corner_radius - half, 0.f), 0, width);
    list->PopTextureID();
}

void draw_ui_image(TextureId texture, const UiRect& rect, glm::vec4 color, ImageFill fill) {
    ImDrawList* list = background();
    const float amount = std::clamp(fill.amount, 0.f, 1.f);
    if (!list || amount <= 0.f || rect.width <= 0.f || rect.height <= 0.f) return;
    const ImU32 tint = packed(color);
    const bool textured = texture != TextureId::none;
    const ImTextureID id =
        textured ? reinterpret_cast<ImTextureID>(std::uintptr_t(texture)) : plain_patch(color, false);

    // A full radial fill needs no fan and goes on to the single quad below.
    if (fill.method == FillMethod::radial && amount < 1.f) {
        draw_radial(*list, id, textured, rect, amount, tint);
        return;
    }
    ImVec2 min(rect.x, rect.y), max(rect.x + rect.width, rect.y + rect.height);
    ImVec2 uv_min(0.f, 1.f), uv_max(1.f, 0.f);  // textures are bottom-up
    // Rect and uvs are cut by the same share, so a partial fill uncovers the picture instead of
    // squashing it. At 0.25, a horizontal fill of a rect 200 wide draws 50 units and u from 0 to
    // 0.25. A vertical fill grows from the bottom: 100 high, it starts 75 down, with v from 0.25
    // to 0.
    if (fill.method == FillMethod::horizontal) {
        max.x = rect.x + rect.width * amount;
        uv_max.x = amount;
    } else if (fill.method == FillMethod::horizontal_from_right) {
        min.x = rect.x + rect.width * (1.f - amount);
        uv_min.x = 1.f - amount;
    } else if (fill.method == FillMethod::vertical) {
        min.y = rect.y + rect.height * (1.f - amount);
        uv_min.y = amount;
    }
    list->AddImage(id, min, max, uv_min, uv_max, tint);
}

namespace {

constexpr float line_spacing = 1.f;  // line advance, in sizes

// Fills `lines` with the layout of the returned size. When even the smallest size is too big, that
// last attempt is still returned, with `fits` false.
TextFit fit_lines(ImFont& font, std::string_view text, const UiRect& rect, const TextStyle& style,
                  std::vector<Line>& lines) {
    TextFit fit;
    // A pixel of slack: a box cut to its text's measure still holds it.
    const float room_x = rect.width + 1.f, room_y = rect.height + 1.f;
    // Each attempt overwrites both `lines` and `fit`, so the last one run is the result and the
    // two always belong together. Slanted text counts as wider by its lean over one full size.
    const auto attempt = [&](float size, bool wrapped) {
        lines = lay_out_lines(font, size, text, wrapped ? room_x : 0.f);
        float widest = 0.f;
        for (const Line& line : lines)
            widest = std::max(widest, font.CalcTextSizeA(size, FLT_MAX, 0.f, line.begin, line.end).x);
        fit.size = size;
        fit.lines = int(lines.size());
        fit.extent = {widest + style.slant * size, size * line_spacing * float(lines.size())};
        fit.fits = fit.extent.x <= room_x && fit.extent.y <= room_y;
        return fit.fits;
    };
    // First on its own lines, a little smaller if need be; then wrapped at
    // spaces, shrinking down to the floor.
    const float floor = style.shrink ? style.size * style.smallest_share : style.size;
    // For size 20 with shrinking, unwrapped text is tried at 20, 19, 18.05, 17.15 and 17. Without
    // shrinking both floors equal the size, so one attempt is made.
    const float one_line_floor = style.shrink ? style.size * 0.85f : style.size;
    for (float size = style.size;; size = std::max(one_line_floor, size * 0.95f))
        if (attempt(size, false) || size <= one_line_floor) break;
    if (fit.fits || !style.wrap) {
        // Text that may not wrap has no other way to fit, so it goes on shrinking past the 85%
        // mark. The attempt stands before the size test so that the floor itself is tried too.
        if (!fit.fits && style.shrink)
            for (float size = one_line_floor; !attempt(size, false) && size > floor;)
                size = std::max(floor, size * 0.93f);
        return fit;
    }
    // Wrapping starts again from the full size, since broken lines may fit at a larger size than a
    // single one. Clamping to the floor is what ends the loop.
    for (float size = style.size;; size = std::max(floor, size * 0.93f))
        if (attempt(size, true) || size <= floor) return fit;
}

// Leans the glyphs drawn since vertex `first` about their baseline.
void slant_vertices(ImDrawList& list, int first, float baseline, float slant) {
    // Points above the baseline move right and those below move left: with a slant of 0.2, a point
    // 10 above moves 2.
    for (int i = first; i < list.VtxBuffer.Size; ++i)
        list.VtxBuffer[i].pos.x += (baseline - list.VtxBuffer[i].pos.y) * slant;
}

}  // namespace

TextFit fit_ui_text(std::string_view text, const UiRect& rect, const TextStyle& style) {
    // Needs a context and a built font atlas but no open frame, so text can be measured outside
    // drawing. Otherwise, or for empty text, the default TextFit comes back.
    ImFont* font = ImGui::GetCurrentContext() ? interface_font(style.face, style.size) : nullptr;
    if (!font || !font->ContainerAtlas->IsBuilt() || text.empty()) return {};
    std::vector<Line> lines;
    return fit_lines(*font, text, rect, style, lines);
}

void draw_ui_text(std::string_view text, const UiRect& rect, const TextStyle& style) {
    ImDrawList* list = background();
    if (!list || text.empty() || style.size <= 0.f) return;
    ImFont* font = interface_font(style.face, style.size);
    if (!font) return;
    std::vector<Line> lines;
    const TextFit fit = fit_lines(*font, text, rect, style, lines);
    const float size = fit.size;
    float y = rect.y;
    // Text taller than its box gives a negative offset here and spills evenly over both edges.
    if (style.vertical == VerticalAlign::middle) y += (rect.height - fit.extent.y) * 0.5f;
    if (style.vertical == VerticalAlign::bottom) y += rect.height - fit.extent.y;
    const ImU32 color = packed(style.color);
    const ImU32 shade = packed({0.f, 0.f, 0.03f, 0.45f * style.color.a});
    // The shadow falls 6% of the size, in whole units and at least 1: size 40 gives 2.
    const float drop = std::max(1.f, std::round(size * 0.06f));
    for (const Line& line : lines) {
        const float width = font->CalcTextSizeA(size, FLT_MAX, 0.f, line.begin, line.end).x;
        float x = rect.x;
        if (style.horizontal == HorizontalAlign::center) x += (rect.width - width) * 0.5f;
        if (style.horizontal == HorizontalAlign::right) x += rect.width - width;
        // Only the drawn position is rounded; `y` keeps its fraction, so rounding does not add up
        // from line to line.
        const ImVec2 at(std::round(x), std::round(y));
        // Taken before the shadow is added, so that shadow and glyphs lean together.
        const int first = list->VtxBuffer.Size;
        if (style.shadow) list->AddText(font, size, {at.x + drop * 0.5f, at.y + drop}, shade, line.begin, line.end);
        list->AddText(font, size, at, color, line.begin, line.end);
        // The baseline is taken as 80% of the size below the top of the line.
        if (style.slant != 0.f) slant_vertices(*list, first, at.y + size * 0.8f, style.slant);
        y += size * line_spacing;
    }
}

// Counts neither wrapping nor slant. Two lines at size 20 measure 40 high and as wide as the wider
// line; with no font ready the result is zero.
glm::vec2 measure_ui_text(std::string_view text, float size, FontFace face) {
    if (!ImGui::GetCurrentContext() || !ImGui::GetIO().Fonts->IsBuilt() || text.empty()) return {0.f, 0.f};
    ImFont* font = interface_font(face, size);
    if (!font) return {0.f, 0.f};
    glm::vec2 total(0.f);
    for (const Line& line : lay_out_lines(*font, size, text, 0.f)) {
        total.x = std::max(total.x, font->CalcTextSizeA(size, FLT_MAX, 0.f, line.begin, line.end).x);
        total.y += size;
    }
    return total;
}

bool ui_face_covers(std::string_view text, FontFace face) {
    // The size here serves just to pick a font. Empty text counts as covered once a font is found.
    ImFont* font = ImGui::GetCurrentContext() ? interface_font(face, 24.f) : nullptr;
    if (!font) return false;
    const char* p = text.data();
    const char* const end = p + text.size();
    while (p < end) {
        unsigned int c = 0;
        const int taken = ImTextCharFromUtf8(&c, p, end);
        if (taken <= 0) return false;
        p += taken;
        if (c == '\n') continue;
        // The ordinary lookup would hand back a substitute glyph for a missing character, and the
        // check would never fail.
        if (!font->FindGlyphNoFallback(static_cast<ImWchar>(c))) return false;
    }
    return true;
}

}  // namespace velkaro::render
