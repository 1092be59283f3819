#include "platform/render/figure_shapes.hpp"

#include <cmath>
#include <cstdint>
#include <tuple>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/basic_shapes.hpp"
#include "platform/render/mesh_builder.hpp"

namespace velkaro::render {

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

// A passenger's colours come from its material's palette picture, four cells
// across: every corner of a part sits in the middle of its cell, so one mesh
// dresses each passenger in its own clothes, skin and hair.
enum class Cell { clothes, shirt, skin, hair };

template <class Build>
void add_part(MeshBuilder& b, Cell cell, Build build) {
    MeshBuilder part;
    build(part);
    MeshData data = part.take();
    for (Vertex& v : data.vertices) v.uv = {(float(cell) + 0.5f) / 4.f, 0.5f};
    b.append(data);
}

// Shoes and hands: the clothes' cell darkened.
const glm::vec4 shoe(0.2f, 0.2f, 0.22f, 1.f);

MeshData ellipsoid(glm::vec3 centre, glm::vec3 half) {
    MeshData shape = sphere_mesh(10, 7);
    for (Vertex& v : shape.vertices) v.position = v.position * (half * 2.f) + centre;
    return shape;
}

}  // namespace

MeshData figure_body_mesh() {
    MeshBuilder b;
    add_part(b, Cell::clothes, [](MeshBuilder& p) {
        // Trousers at the hips, a jacket widening to the chest and rounding off at the shoulders.
        add_tapered(p, {0.f, 0.8f, 0.f}, {0.19f, 0.12f}, {0.f, 0.98f, 0.f}, {0.2f, 0.125f}, glm::vec4(1.f));
        add_tapered(p, {0.f, 0.96f, 0.f}, {0.205f, 0.13f}, {0.f, 1.38f, 0.f}, {0.26f, 0.15f}, glm::vec4(1.f));
        add_tapered(p, {0.f, 1.38f, 0.f}, {0.26f, 0.15f}, {0.f, 1.52f, 0.f}, {0.17f, 0.11f}, glm::vec4(1.f));
        for (float side : {-1.f, 1.f})  // the shoulders the arms hang from
            add_tapered(p, {side * 0.29f, 1.32f, 0.f}, {0.09f, 0.09f}, {side * 0.28f, 1.52f, 0.f}, {0.075f, 0.08f},
                        glm::vec4(1.f));
    });
    // The shirt where the jacket stands open, and its collar.
    add_part(b, Cell::shirt, [](MeshBuilder& p) {
        p.add_box({0.f, 1.24f, 0.135f}, {0.12f, 0.44f, 0.03f});
        add_tapered(p, {0.f, 1.48f, 0.f}, {0.1f, 0.095f}, {0.f, 1.56f, 0.f}, {0.085f, 0.08f}, glm::vec4(1.f));
    });
    add_part(b, Cell::skin, [](MeshBuilder& p) {
        add_tapered(p, {0.f, 1.54f, 0.f}, {0.065f, 0.065f}, {0.f, 1.68f, 0.f}, {0.06f, 0.06f}, glm::vec4(1.f));
        p.append(ellipsoid({0.f, 1.79f, 0.01f}, {0.115f, 0.14f, 0.13f}));
    });
    // Hair over the crown and down the back of the head; the face stays clear.
    add_part(b, Cell::hair, [](MeshBuilder& p) {
        p.append(ellipsoid({0.f, 1.86f, -0.02f}, {0.125f, 0.095f, 0.135f}));
    });
    return b.take();
}

MeshData figure_limb_mesh() {
    MeshBuilder b;
    add_part(b, Cell::clothes, [](MeshBuilder& p) {
        // Sleeve or trouser leg narrowing to the wrist or ankle, then a shoe (or a hand).
        add_tapered(p, {0.f, -0.42f, 0.f}, {0.072f, 0.076f}, {0.f, 0.f, 0.f}, {0.088f, 0.09f}, glm::vec4(1.f));
        add_tapered(p, {0.f, -0.68f, 0.f}, {0.062f, 0.065f}, {0.f, -0.4f, 0.f}, {0.072f, 0.076f}, glm::vec4(1.f));
        add_tapered(p, {0.f, -0.8f, 0.035f}, {0.07f, 0.12f}, {0.f, -0.66f, 0.01f}, {0.064f, 0.07f}, shoe);
    });
    return b.take();
}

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
