#include "platform/render/figure_shapes.hpp"

#include <cmath>
#include <cstdint>
#include <tuple>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/basic_shapes.hpp"
#include "platform/render/mesh_builder.hpp"

namespace velkaro::render {

MeshData figure_body_mesh() {
    MeshBuilder b;
    const glm::vec4 skin(0.92f, 0.76f, 0.62f, 1.f);
    b.add_box({0.f, 1.2f, 0.f}, {0.46f, 0.62f, 0.26f});           // torso
    b.add_box({0.f, 0.88f, 0.f}, {0.4f, 0.1f, 0.24f});            // hips
    b.add_box({0.f, 1.62f, 0.f}, {0.1f, 0.1f, 0.1f}, skin);       // neck
    b.add_box({0.f, 1.78f, 0.02f}, {0.24f, 0.26f, 0.24f}, skin);  // head
    return b.take();
}

MeshData figure_limb_mesh() {
    MeshBuilder b;
    b.add_box({0.f, -0.4f, 0.f}, {0.14f, 0.8f, 0.14f});
    return b.take();
}

namespace {
// Darker than the suit, whatever its colour: vertex colours multiply the material's.
const glm::vec4 trim(0.22f, 0.22f, 0.24f, 1.f);
// The helmet's own colours, on its white material.
const glm::vec4 visor(0.08f, 0.1f, 0.14f, 1.f);
const glm::vec4 helmet_stripe(1.f, 0.76f, 0.1f, 1.f);

constexpr int round_sides = 8;

// A solid rounded off into eight faces that narrows or widens from its foot
// to its top, each end an ellipse of half sizes (x, z) round a point on its
// axis: the stylised limbs and trunk of a low-poly figure.
void add_tapered(MeshBuilder& b, glm::vec3 foot, glm::vec2 foot_half, glm::vec3 top, glm::vec2 top_half,
                 glm::vec4 color) {
    const auto ring = [&](glm::vec3 centre, glm::vec2 half, int k) {
        // Turned by half a side, so that a flat face looks straight ahead.
        const float a = (float(k) + 0.5f) * glm::two_pi<float>() / float(round_sides);
        return centre + glm::vec3(std::cos(a) * half.x, 0.f, std::sin(a) * half.y);
    };
    const glm::vec3 middle = (foot + top) * 0.5f;
    for (int k = 0; k < round_sides; ++k) {
        const glm::vec3 corners[4] = {ring(foot, foot_half, k), ring(foot, foot_half, k + 1),
                                      ring(top, top_half, k + 1), ring(top, top_half, k)};
        glm::vec3 normal = glm::normalize(glm::cross(corners[1] - corners[0], corners[3] - corners[0]));
        if (glm::dot(normal, (corners[0] + corners[2]) * 0.5f - middle) < 0.f) normal = -normal;
        b.add_quad(corners, normal, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, color);
    }
    for (const auto& [centre, half, up] : {std::tuple{foot, foot_half, -1.f}, std::tuple{top, top_half, 1.f}}) {
        const std::uint32_t hub = b.add_vertex(centre, {0.f, up, 0.f}, {0.5f, 0.5f}, color);
        std::uint32_t rim[round_sides];
        for (int k = 0; k < round_sides; ++k)
            rim[k] = b.add_vertex(ring(centre, half, k), {0.f, up, 0.f}, {0, 0}, color);
        for (int k = 0; k < round_sides; ++k) b.add_triangle(hub, rim[k], rim[(k + 1) % round_sides], {0.f, up, 0.f});
    }
}

}  // namespace

MeshData driver_body_mesh() {
    MeshBuilder b;
    // Hips, belt, a trunk that widens to the chest, and shoulders rounding off to the collar.
    add_tapered(b, {0.f, 0.8f, 0.f}, {0.2f, 0.13f}, {0.f, 0.95f, 0.f}, {0.2f, 0.13f}, glm::vec4(1.f));
    add_tapered(b, {0.f, 0.93f, 0.f}, {0.205f, 0.135f}, {0.f, 1.01f, 0.f}, {0.2f, 0.13f}, trim);
    add_tapered(b, {0.f, 1.0f, 0.f}, {0.2f, 0.125f}, {0.f, 1.38f, 0.f}, {0.27f, 0.15f}, glm::vec4(1.f));
    add_tapered(b, {0.f, 1.38f, 0.f}, {0.27f, 0.15f}, {0.f, 1.52f, 0.f}, {0.18f, 0.11f}, glm::vec4(1.f));
    for (float side : {-1.f, 1.f})  // the shoulders the arms hang from
        add_tapered(b, {side * 0.3f, 1.32f, 0.f}, {0.095f, 0.095f}, {side * 0.29f, 1.53f, 0.f}, {0.08f, 0.085f},
                    glm::vec4(1.f));
    // The suit's zip and its dark side panels.
    b.add_box({0.f, 1.26f, 0.147f}, {0.035f, 0.46f, 0.02f}, trim);
    for (float side : {-1.f, 1.f}) b.add_box({side * 0.215f, 1.17f, 0.f}, {0.03f, 0.3f, 0.21f}, trim);
    // Collar and neck under the helmet.
    add_tapered(b, {0.f, 1.5f, 0.f}, {0.12f, 0.11f}, {0.f, 1.66f, 0.f}, {0.09f, 0.09f}, trim);
    return b.take();
}

MeshData driver_limb_mesh() {
    MeshBuilder b;
    // Upper and lower limb, narrowing to the wrist or ankle, with a glove or boot at the end.
    add_tapered(b, {0.f, -0.42f, 0.f}, {0.075f, 0.08f}, {0.f, 0.f, 0.f}, {0.092f, 0.095f}, glm::vec4(1.f));
    add_tapered(b, {0.f, -0.68f, 0.f}, {0.062f, 0.066f}, {0.f, -0.4f, 0.f}, {0.075f, 0.08f}, glm::vec4(1.f));
    add_tapered(b, {0.f, -0.8f, 0.04f}, {0.078f, 0.13f}, {0.f, -0.66f, 0.015f}, {0.07f, 0.082f}, trim);
    return b.take();
}

MeshData driver_helmet_mesh() {
    MeshData helmet = sphere_mesh(12, 9);
    for (Vertex& v : helmet.vertices) {
        // The chin guard comes forward under the visor.
        const float chin = v.normal.z > 0.2f && v.normal.y < -0.2f ? 0.05f : 0.f;
        v.position = v.position * glm::vec3(0.34f, 0.36f, 0.36f) + glm::vec3(0.f, 1.79f, 0.01f + chin);
        // The visor: a dark band round the front at eye height; a stripe runs over the crown.
        if (v.normal.z > 0.25f && v.normal.y > -0.3f && v.normal.y < 0.45f) v.color = visor;
        else if (std::abs(v.normal.x) < 0.2f && v.normal.y > 0.f) v.color = helmet_stripe;
    }
    return helmet;
}

std::array<glm::mat4, 4> figure_limb_transforms(float walk_phase, float swing_degrees) {
    const float swing = std::sin(walk_phase) * glm::radians(swing_degrees);
    const glm::vec3 across(1.f, 0.f, 0.f), ahead(0.f, 0.f, 1.f);
    // The arms hang a little out from the body, as a person's do.
    const float arm_spread = glm::radians(6.f);
    const auto limb = [&](glm::vec3 joint, float spread, float angle, float length_scale) {
        glm::mat4 m = glm::translate(glm::mat4(1.f), joint);
        m = glm::rotate(m, spread, ahead);
        m = glm::rotate(m, angle, across);
        return glm::scale(m, glm::vec3(1.f, length_scale, 1.f));
    };
    // Arms swing against the legs on the same side, and less far.
    return {limb({-0.3f, 1.48f, 0.f}, -arm_spread, swing * 0.7f, 0.85f),
            limb({0.3f, 1.48f, 0.f}, arm_spread, -swing * 0.7f, 0.85f), limb({-0.11f, 0.86f, 0.f}, 0.f, -swing, 1.075f),
            limb({0.11f, 0.86f, 0.f}, 0.f, swing, 1.075f)};
}

}  // namespace velkaro::render
