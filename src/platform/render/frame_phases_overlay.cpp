/*
 * Draws one row for each phase and a last one for the whole frame, all from the same finished
 * second, so the rows can be compared. The panel's height follows from the phase count, and
 * draw_row places name and value by row number alone.
 */
#include "platform/render/frame_phases_overlay.hpp"

#include <cstdio>

#include "platform/render/ui_drawing.hpp"

namespace velkaro::render {
namespace {

constexpr float line_height = 16.f;
constexpr float margin = 8.f;
constexpr float panel_width = 260.f;
constexpr float value_width = 90.f;

// A phase's name on the left, its milliseconds lined up on the right.
void draw_row(int row, const char* name, const char* value, glm::vec4 color) {
    TextStyle style;
    style.size = line_height;
    style.color = color;
    // One margin lies outside the panel and one inside: row 0 starts at 16, row 1 at 32.
    const float y = 2 * margin + float(row) * line_height;
    draw_ui_text(name, {2 * margin, y, panel_width - value_width, line_height}, style);
    style.horizontal = HorizontalAlign::right;
    // The value's box runs from 170 to 260, ending one margin short of the panel's right edge at
    // 268.
    draw_ui_text(value, {panel_width - value_width, y, value_width, line_height}, style);
}

}  // namespace

void draw_frame_phases_overlay(const FramePhases& phases) {
    const FramePhases::Second& second = phases.last_second();
    const int rows = frame_phase_count + 1;
    draw_ui_rect({margin, margin, panel_width, float(rows) * line_height + 2 * margin}, {0.02f, 0.03f, 0.06f, 0.78f},
                 6.f);
    const glm::vec4 phase_color{0.85f, 0.92f, 0.85f, 1.f}, total_color{1.f, 0.85f, 0.3f, 1.f};
    char value[32];
    for (int i = 0; i < frame_phase_count; ++i) {
        std::snprintf(value, sizeof value, "%.2f ms", second.ms[i]);
        draw_row(i, frame_phase_name(FramePhase(i)), value, phase_color);
    }
    std::snprintf(value, sizeof value, "%.2f ms", second.frame_ms);
    char total[32];
    std::snprintf(total, sizeof total, "frame (%d a second)", second.frames);
    draw_row(frame_phase_count, total, value, total_color);
}

}  // namespace velkaro::render
