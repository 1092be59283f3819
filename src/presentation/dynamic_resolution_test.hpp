// A diagnostic overlay for the render scale: "Fire1" draws the 3D scene at
// 0.1 less of the window's width and height (down to half), "Fire2" at 0.1
// more (up to all of it), and the label shows the scales, the resolution
// drawn, and the last frame's drawing and game times.
#pragma once
#include "platform/component.hpp"
#include "platform/handle.hpp"
#include "platform/reflection.hpp"
#include "platform/ui.hpp"

namespace velkaro {

class DynamicResolutionTest final : public Component {
public:
    Ref<TextLabel> screenText;
    float m_widthScale = 1.f;
    float m_heightScale = 1.f;
    float scaleWidthIncrement = 0.1f;
    float scaleHeightIncrement = 0.1f;
    float minResolutionWidthScale = 0.5f;
    float minResolutionHeightScale = 0.5f;
    float maxResolutionWidthScale = 1.f;
    float maxResolutionHeightScale = 1.f;
    int m_frameCount = 0;
    double m_gpuFrameTime = 0.0;
    double m_cpuFrameTime = 0.0;

    void on_start() override;
    void on_update() override;

    static void describe(Description<DynamicResolutionTest>& d);

private:
    void show(bool with_timings);
};

}  // namespace velkaro
