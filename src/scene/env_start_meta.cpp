/*
 * Sets fog, sky and ambient light once at the start, from the environment number in the current
 * level's record. Environments 1 to 4 have their own fog written in the switch, and their sky and
 * light come from the lists in the scene data. Without a level record the scene's look is left
 * alone.
 */
#include "scene/env_start_meta.hpp"

#include "platform/engine.hpp"
#include "platform/render_settings.hpp"
#include "platform/scene_manager.hpp"
#include "scene/vehicle_level_script.hpp"

namespace velkaro {

VELKARO_COMPONENT(env_start_meta);

void env_start_meta::describe(Description<env_start_meta>& d) {
    using M = env_start_meta;
    d.field("skyboxes", &M::skyboxes)
        .field("ambient_color", &M::ambient_color)
        .field("fog_intial_value", &M::fog_intial_value)
        .field("fog_final_value", &M::fog_final_value)
        .field("is_fog", &M::is_fog)
        .field("env_Number", &M::env_Number);
}

namespace {

// Render colours run from 0 to 1, so a channel of 51 becomes 0.2; alpha is fixed at fully opaque.
Color rgb255(int r, int g, int b) {
    return {static_cast<float>(r) / 255.f, static_cast<float>(g) / 255.f, static_cast<float>(b) / 255.f, 1.f};
}

void linear_fog(RenderSettings& look, Color colour) {
    look.fog_mode = FogMode::Linear;
    look.fog_start = -7.f;
    look.fog_end = 129.f;
    look.fog_color = colour;
}

}  // namespace

void env_start_meta::on_start() {
    Vehicle_LevelScript* level = Vehicle_LevelScript::of_current_level();
    if (!level) return;
    env_Number = level->env_Num;

    RenderSettings& look = engine().scenes().render_settings();
    switch (env_Number) {
        case 1: linear_fog(look, rgb255(150, 186, 205)); break;
        case 2:
            look.fog_mode = FogMode::Exponential;
            look.fog_density = 0.01f;
            look.fog_color = rgb255(87, 80, 67);
            break;
        case 3: linear_fog(look, rgb255(219, 199, 207)); break;
        case 4: linear_fog(look, rgb255(228, 228, 238)); break;
        // The fog mode is not touched here, and the return skips the sky and light below.
        default: look.fog_density = 0.006f; return;  // other environments keep the scene's sky and light
    }
    // Only 1 to 4 get this far, so the upper bound is the one check needed. A list that is too
    // short keeps the scene's own value.
    if (env_Number < int(skyboxes.size())) look.skybox = skyboxes[env_Number];
    if (env_Number < int(ambient_color.size())) look.ambient_light = ambient_color[env_Number];
}

}  // namespace velkaro
