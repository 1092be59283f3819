#include "platform/render/ui_drawing.hpp"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <vector>

#include <glm/gtc/constants.hpp>
#include <imgui.h>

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

// The smallest loaded font at least this big (scaled down looks best), or the largest.
ImFont* font_for(float size) {
    ImFont* fitting = nullptr;
    ImFont* largest = nullptr;
    for (ImFont* f : ImGui::GetIO().Fonts->Fonts) {
        if (f->FontSize >= size && (!fitting || f->FontSize < fitting->FontSize)) fitting = f;
        if (!largest || f->FontSize > largest->FontSize) largest = f;
    }
    return fitting ? fitting : largest;
}

struct Line {
    const char* begin;
    const char* end;
};

std::vector<Line> lay_out_lines(const ImFont& font, float size, std::string_view text, float wrap_width) {
    std::vector<Line> lines;
    const char* p = text.data();
    const char* const text_end = p + text.size();
    while (true) {
        const char* paragraph_end = std::find(p, text_end, '\n');
        if (wrap_width <= 0.f) {
            lines.push_back({p, paragraph_end});
        } else {
            const float scale = size / font.FontSize;
            do {
                const char* brk = font.CalcWordWrapPositionA(scale, p, paragraph_end, wrap_width);
                if (brk == p && p < paragraph_end) ++brk;  // a word wider than the box stays whole
                const char* line_end = brk;
                while (line_end > p && line_end[-1] == ' ') --line_end;
                lines.push_back({p, line_end});
                p = brk;
                while (p < paragraph_end && *p == ' ') ++p;
            } while (p < paragraph_end);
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
    float reach = FLT_MAX;
    if (std::abs(dir.x) > 1e-6f) reach = std::min(reach, half.x / std::abs(dir.x));
    if (std::abs(dir.y) > 1e-6f) reach = std::min(reach, half.y / std::abs(dir.y));
    const glm::vec2 p = r.center() + dir * reach;
    return {p.x, p.y};
}

void draw_radial(ImDrawList& list, ImTextureID texture, bool textured, const UiRect& r,
                 float amount, ImU32 color) {
    const float end = amount * glm::two_pi<float>();
    const float corner = std::atan2(r.width, r.height);
    std::vector<float> angles{0.f};
    for (float a : {corner, glm::pi<float>() - corner, glm::pi<float>() + corner, glm::two_pi<float>() - corner})
        if (a < end) angles.push_back(a);
    angles.push_back(end);

    const auto uv_of = [&](ImVec2 p) {
        if (!textured) return ImVec2(0.f, 0.f);  // plain patches read no texture
        return ImVec2((p.x - r.x) / r.width, 1.f - (p.y - r.y) / r.height);  // textures are bottom-up
    };
    const glm::vec2 c = r.center();
    const ImVec2 centre(c.x, c.y);
    list.PushTextureID(texture);
    const int triangles = int(angles.size()) - 1;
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
    if (!list) return;
    list->PushTextureID(plain_patch(color, corner_radius > 0.f));
    list->AddRectFilled({rect.x, rect.y}, {rect.x + rect.width, rect.y + rect.height}, packed(color), corner_radius);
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

    if (fill.method == FillMethod::radial && amount < 1.f) {
        draw_radial(*list, id, textured, rect, amount, tint);
        return;
    }
    ImVec2 min(rect.x, rect.y), max(rect.x + rect.width, rect.y + rect.height);
    ImVec2 uv_min(0.f, 1.f), uv_max(1.f, 0.f);  // textures are bottom-up
    if (fill.method == FillMethod::horizontal) {
        max.x = rect.x + rect.width * amount;
        uv_max.x = amount;
    } else if (fill.method == FillMethod::vertical) {
        min.y = rect.y + rect.height * (1.f - amount);
        uv_min.y = amount;
    }
    list->AddImage(id, min, max, uv_min, uv_max, tint);
}

void draw_ui_text(std::string_view text, const UiRect& rect, const TextStyle& style) {
    ImDrawList* list = background();
    if (!list || text.empty() || style.size <= 0.f) return;
    ImFont* font = font_for(style.size);
    const std::vector<Line> lines = lay_out_lines(*font, style.size, text, style.wrap ? rect.width : 0.f);
    const float block_height = style.size * float(lines.size());
    float y = rect.y;
    if (style.vertical == VerticalAlign::middle) y += (rect.height - block_height) * 0.5f;
    if (style.vertical == VerticalAlign::bottom) y += rect.height - block_height;
    const ImU32 color = packed(style.color);
    for (const Line& line : lines) {
        const float width = font->CalcTextSizeA(style.size, FLT_MAX, 0.f, line.begin, line.end).x;
        float x = rect.x;
        if (style.horizontal == HorizontalAlign::center) x += (rect.width - width) * 0.5f;
        if (style.horizontal == HorizontalAlign::right) x += rect.width - width;
        list->AddText(font, style.size, {std::round(x), std::round(y)}, color, line.begin, line.end);
        y += style.size;
    }
}

glm::vec2 measure_ui_text(std::string_view text, float size) {
    if (!ImGui::GetCurrentContext() || !ImGui::GetIO().Fonts->IsBuilt() || text.empty()) return {0.f, 0.f};
    ImFont* font = font_for(size);
    glm::vec2 total(0.f);
    for (const Line& line : lay_out_lines(*font, size, text, 0.f)) {
        total.x = std::max(total.x, font->CalcTextSizeA(size, FLT_MAX, 0.f, line.begin, line.end).x);
        total.y += size;
    }
    return total;
}

}  // namespace velkaro::render
