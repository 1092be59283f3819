// The look of the running scene: fog, sky material and ambient light. Each
// scene file sets them; the game may change them at run time.
#pragma once
#include <memory>

#include "platform/assets.hpp"
#include "platform/field_codec.hpp"
#include "platform/math.hpp"

namespace velkaro {

enum class FogMode { Linear, Exponential, ExponentialSquared };

struct RenderSettings {
    bool fog = false;
    FogMode fog_mode = FogMode::Linear;
    float fog_start = 0.f;
    float fog_end = 300.f;
    float fog_density = 0.01f;
    Color fog_color{0.5f, 0.5f, 0.5f, 1.f};
    std::shared_ptr<Material> skybox;
    Color ambient_light{0.4f, 0.4f, 0.45f, 1.f};
    Vec3 sun_direction{-0.4f, -1.f, 0.3f};
    Color sun_color{1.f, 0.97f, 0.9f, 1.f};
};

// The running scene's settings.
RenderSettings& render_settings();

}  // namespace velkaro

VELKARO_ENUM(velkaro::FogMode, "Linear", "Exponential", "ExponentialSquared")
