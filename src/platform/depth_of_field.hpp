// The depth-of-field image effect of a camera: what lies near the focal
// distance stays sharp, what lies nearer or further blurs, more the further it
// is from focus. It sits on the camera's object; switching the component off
// switches the effect off, and a frame without any effect on costs nothing.
#pragma once
#include "platform/component.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class DepthOfField final : public Component {
public:
    float focalLength = 10.f;  // distance in focus, world units
    float focalSize = 2.f;     // depth around it that stays sharp
    float aperture = 0.5f;     // how fast the blur grows beyond it (per unit of depth)
    float maxBlur = 1.f;       // strongest blur, 0..1

    void on_enable() override { ++enabled_count_; }
    void on_disable() override { --enabled_count_; }

    // Effects on live, enabled cameras in the world.
    static int enabled_count() { return enabled_count_; }

    static void describe(Description<DepthOfField>& d) {
        d.field("focalLength", &DepthOfField::focalLength)
            .field("focalSize", &DepthOfField::focalSize)
            .field("aperture", &DepthOfField::aperture)
            .field("maxBlur", &DepthOfField::maxBlur);
    }

private:
    static inline int enabled_count_ = 0;
};

}  // namespace velkaro
