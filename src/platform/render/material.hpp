// How a surface looks: plain data the engine owns and animates (texture
// offsets, named floats); the renderer reads it at every draw.
#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/render/render_ids.hpp"

namespace velkaro::render {

struct TextureTransform {
    glm::vec2 offset{0.f};
    glm::vec2 scale{1.f};
};

struct Material {
    glm::vec4 color{1.f};
    TextureId texture = TextureId::none;  // none draws the plain colour
    // By texture name; "_MainTex" moves the main texture.
    std::map<std::string, TextureTransform, std::less<>> texture_transforms;
    // "_Transparency" scales alpha, "_Rotation" turns a sky (degrees),
    // "_Clouds" gives a gradient sky cloud banks (0..1), "_Wave" is the
    // height of a flag's wave.
    std::map<std::string, float, std::less<>> floats;
    // "_HorizonColor" is the lower colour of a gradient sky.
    std::map<std::string, glm::vec4, std::less<>> colors;
    // Blended and drawn back to front; an alpha below 1 blends too.
    bool transparent = false;
    // Drawn from both sides (flags, leaves).
    bool double_sided = false;

    float float_or(std::string_view name, float fallback) const {
        auto it = floats.find(name);
        return it == floats.end() ? fallback : it->second;
    }
    glm::vec4 color_or(std::string_view name, glm::vec4 fallback) const {
        auto it = colors.find(name);
        return it == colors.end() ? fallback : it->second;
    }
    TextureTransform main_texture_transform() const {
        auto it = texture_transforms.find("_MainTex");
        return it == texture_transforms.end() ? TextureTransform{} : it->second;
    }
    // The alpha the surface ends up with before its texture.
    float alpha() const { return color.a * float_or("_Transparency", 1.f); }
    bool blends() const { return transparent || alpha() < 1.f; }
};

}  // namespace velkaro::render
