// What one camera draw needs, as plain data: where the camera is and how it
// projects, which part of the target it covers, how it clears, the light,
// fog and sky of the scene, and what is drawn.
#pragma once
#include <cstdint>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/render/material.hpp"
#include "platform/render/mesh_data.hpp"
#include "platform/render/render_ids.hpp"

namespace velkaro::render {

// A part of the target in fractions of its size, from its bottom left.
struct Viewport {
    float x = 0.f, y = 0.f, width = 1.f, height = 1.f;
};

enum class ClearMode {
    sky,          // the sky material (or the clear colour without one), and depth
    solid_color,  // the clear colour and depth
    depth_only,   // keeps the picture, draws over it (an overlay camera)
    nothing,
};

enum class FogMode { linear, exponential, exponential_squared };

struct Fog {
    bool enabled = false;
    FogMode mode = FogMode::exponential_squared;
    float start = 0.f, end = 300.f;  // linear: no fog before start, all fog from end
    float density = 0.01f;           // the exponential modes
    glm::vec4 color{0.5f, 0.5f, 0.5f, 1.f};
};

struct Lighting {
    glm::vec3 sun_direction{0.3f, -0.8f, 0.5f};  // the way the sunlight travels
    glm::vec3 sun_color{1.f, 0.96f, 0.88f};
    glm::vec3 ambient_color{0.36f, 0.38f, 0.42f};
};

struct View {
    // The camera looks along its +z with +y up and +x to the right of the picture.
    glm::vec3 position{0.f};
    glm::quat rotation{1.f, 0.f, 0.f, 0.f};
    float field_of_view_degrees = 60.f;  // vertical
    float near_plane = 0.3f, far_plane = 1000.f;
    bool orthographic = false;
    float orthographic_size = 5.f;  // half the picture height in world units

    Viewport viewport;
    ClearMode clear = ClearMode::sky;
    glm::vec4 clear_color{0.19f, 0.3f, 0.47f, 1.f};

    Lighting lighting;
    Fog fog;
    // Two colours (colour above, "_HorizonColor" below) or a panorama
    // texture, turned by "_Rotation" degrees about the vertical.
    const Material* sky = nullptr;

    std::uint32_t culling_mask = ~0u;  // layers this camera sees
    float time_seconds = 0.f;          // drives vertex animation (flags)
};

struct DrawItem {
    DrawItem() = default;
    DrawItem(MeshId mesh_id, const Material* surface, const glm::mat4& placement = glm::mat4(1.f),
             Sphere world_bounds = {}, std::uint32_t on_layer = 0)
        : mesh(mesh_id), material(surface), model(placement), bounds(world_bounds), layer(on_layer) {}

    MeshId mesh = MeshId::none;
    const Material* material = nullptr;  // none draws plain white
    glm::mat4 model{1.f};
    // World bounds for culling; a radius of 0 takes the mesh's own bounds
    // under `model`. Give one when the vertex shader moves the shape further.
    Sphere bounds;
    std::uint32_t layer = 0;  // 0..31
};

}  // namespace velkaro::render
