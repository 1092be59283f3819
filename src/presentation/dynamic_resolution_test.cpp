/*
 * Steps the render scale down or up on button presses and writes the result to a label. Each
 * update reads the buttons, passes a changed scale on to the screen, picks up the frame times and
 * then rebuilds the text. The component's own fields hold the scale asked for, while the
 * resolution in the text is worked out from the screen's scale.
 */
#include "presentation/dynamic_resolution_test.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/engine.hpp"
#include "platform/input.hpp"
#include "platform/screen.hpp"

namespace velkaro {

VELKARO_COMPONENT(DynamicResolutionTest);

void DynamicResolutionTest::describe(Description<DynamicResolutionTest>& d) {
    using D = DynamicResolutionTest;
    d.field("screenText", &D::screenText)
        .field("m_widthScale", &D::m_widthScale)
        .field("m_heightScale", &D::m_heightScale)
        .field("scaleWidthIncrement", &D::scaleWidthIncrement)
        .field("scaleHeightIncrement", &D::scaleHeightIncrement)
        .field("minResolutionWidthScale", &D::minResolutionWidthScale)
        .field("minResolutionHeightScale", &D::minResolutionHeightScale)
        .field("maxResolutionWidthScale", &D::maxResolutionWidthScale)
        .field("maxResolutionHeightScale", &D::maxResolutionHeightScale)
        .field("m_frameCount", &D::m_frameCount);
}

// No frame times have been read yet, so the first text leaves them out.
void DynamicResolutionTest::on_start() { show(false); }

void DynamicResolutionTest::on_update() {
    const InputState& input = engine().input();
    // Kept from before both button checks, so the screen is written once for their joint result.
    const float width_before = m_widthScale, height_before = m_heightScale;
    // Each direction checks only its own limit, and "Fire1" goes first: with both pressed in one
    // frame at 0.5, the scale stays at 0.5 and then rises to 0.6.
    if (input.get_button_down("Fire1")) {
        m_widthScale = std::max(minResolutionWidthScale, m_widthScale - scaleWidthIncrement);
        m_heightScale = std::max(minResolutionHeightScale, m_heightScale - scaleHeightIncrement);
    }
    if (input.get_button_down("Fire2")) {
        m_widthScale = std::min(maxResolutionWidthScale, m_widthScale + scaleWidthIncrement);
        m_heightScale = std::min(maxResolutionHeightScale, m_heightScale + scaleHeightIncrement);
    }
    Screen& screen = engine().screen();
    // A press at a limit changes nothing and leaves the screen alone. The starting values of the
    // fields are likewise not passed on until a press changes them.
    if (m_widthScale != width_before || m_heightScale != height_before) {
        screen.render_width_scale = m_widthScale;
        screen.render_height_scale = m_heightScale;
    }
    // The times stay at 0 for the first two updates; reading starts with the third when the count
    // begins at 0.
    if (++m_frameCount > 2) {
        // The latest two frames; the newest one is read.
        const FrameTiming latest = screen.frame_timings[0];
        m_gpuFrameTime = latest.gpuFrameTime;
        m_cpuFrameTime = latest.cpuFrameTime;
    }
    show(true);
}

void DynamicResolutionTest::show(bool with_timings) {
    TextLabel* label = screenText.get();
    // Without a label only the text is skipped; the buttons still change the scale.
    if (!label) return;
    const Screen& screen = engine().screen();
    // Rounded up to whole pixels: a width of 1279 at scale 0.5 is 639.5 and shows as 640.
    const int width = int(std::ceil(float(screen.width) * screen.render_width_scale));
    const int height = int(std::ceil(float(screen.height) * screen.render_height_scale));
    char text[256];
    if (!with_timings)
        std::snprintf(text, sizeof text, "Scale: %.3fx%.3f\nResolution: %dx%d\n", double(m_widthScale),
                      double(m_heightScale), width, height);
    else
        std::snprintf(text, sizeof text,
                      "Scale: %.3fx%.3f\nResolution: %dx%d\nScaleFactor: %.3fx%.3f\nGPU: %.3f CPU: %.3f",
                      double(m_widthScale), double(m_heightScale), width, height, double(screen.render_width_scale),
                      double(screen.render_height_scale), m_gpuFrameTime, m_cpuFrameTime);
    label->text = text;
}

}  // namespace velkaro
