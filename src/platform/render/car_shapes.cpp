#include "platform/render/car_shapes.hpp"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "platform/render/mesh_builder.hpp"

namespace velkaro::render {
namespace {

constexpr float wheel_radius = 0.36f;
constexpr float wheel_width = 0.26f;
constexpr float axle_x = 0.86f;
constexpr float axle_z = 1.35f;

const glm::vec4 paint(1.f);
const glm::vec4 glass(0.12f, 0.15f, 0.2f, 1.f);
const glm::vec4 trim(0.18f, 0.18f, 0.18f, 1.f);
const glm::vec4 head_light(1.f, 0.97f, 0.8f, 1.f);
const glm::vec4 tail_light(0.85f, 0.05f, 0.05f, 1.f);
const glm::vec4 tyre(0.07f, 0.07f, 0.07f, 1.f);
const glm::vec4 rim(0.7f, 0.7f, 0.72f, 1.f);

// A flat face whose normal points away from `inside`.
void face(MeshBuilder& b, const glm::vec3 (&c)[4], glm::vec3 inside, glm::vec4 color) {
    glm::vec3 n = glm::normalize(glm::cross(c[1] - c[0], c[2] - c[0]));
    const glm::vec3 middle = (c[0] + c[1] + c[2] + c[3]) * 0.25f;
    if (glm::dot(n, middle - inside) < 0.f) n = -n;
    b.add_quad(c, n, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, color);
}

// The cabin: a lower rectangle on the body and a smaller roof above it.
void add_cabin(MeshBuilder& b) {
    const float y0 = 0.95f, y1 = 1.42f;
    const float w0 = 0.84f, w1 = 0.72f;
    const float front0 = 0.95f, back0 = -1.3f;
    const float front1 = 0.25f, back1 = -0.95f;
    const glm::vec3 inside(0.f, (y0 + y1) * 0.5f, (front0 + back0) * 0.5f);
    const glm::vec3 fl0(-w0, y0, front0), fr0(w0, y0, front0), bl0(-w0, y0, back0), br0(w0, y0, back0);
    const glm::vec3 fl1(-w1, y1, front1), fr1(w1, y1, front1), bl1(-w1, y1, back1), br1(w1, y1, back1);
    face(b, {fl0, fr0, fr1, fl1}, inside, glass);   // windscreen
    face(b, {br0, bl0, bl1, br1}, inside, glass);   // rear window
    face(b, {fr0, br0, br1, fr1}, inside, glass);   // right windows
    face(b, {bl0, fl0, fl1, bl1}, inside, glass);   // left windows
    face(b, {fl1, fr1, br1, bl1}, inside, paint);   // roof
}

}  // namespace

MeshData car_body_mesh() {
    MeshBuilder b;
    b.add_box({0.f, 0.62f, 0.f}, {1.8f, 0.66f, 4.2f}, paint);          // hull
    b.add_box({0.f, 0.38f, 2.08f}, {1.82f, 0.2f, 0.12f}, trim);        // front bumper
    b.add_box({0.f, 0.38f, -2.08f}, {1.82f, 0.2f, 0.12f}, trim);       // rear bumper
    for (float side : {-1.f, 1.f}) {
        b.add_box({side * 0.62f, 0.78f, 2.1f}, {0.38f, 0.14f, 0.02f}, head_light);
        b.add_box({side * 0.66f, 0.8f, -2.1f}, {0.3f, 0.12f, 0.02f}, tail_light);
    }
    add_cabin(b);
    return b.take();
}

MeshData wheel_mesh() {
    MeshBuilder b;
    const int slices = 16;
    const float half = wheel_width * 0.5f;
    for (int i = 0; i <= slices; ++i) {
        const float a = float(i) / float(slices) * glm::two_pi<float>();
        const glm::vec3 n(0.f, std::cos(a), std::sin(a));
        b.add_vertex(n * wheel_radius + glm::vec3(-half, 0, 0), n, {float(i) / float(slices), 0.f}, tyre);
        b.add_vertex(n * wheel_radius + glm::vec3(half, 0, 0), n, {float(i) / float(slices), 1.f}, tyre);
    }
    for (int i = 0; i < slices; ++i) {
        const std::uint32_t k = std::uint32_t(i * 2);
        b.add_triangle(k, k + 2, k + 3);
        b.add_triangle(k, k + 3, k + 1);
    }
    // Hub caps in alternating shades, so a turning wheel is seen to turn.
    for (float side : {-1.f, 1.f}) {
        const glm::vec3 n(side, 0.f, 0.f);
        for (int i = 0; i < slices; ++i) {
            const glm::vec4 shade = (i % 4 < 2) ? rim : rim * glm::vec4(0.55f, 0.55f, 0.55f, 1.f);
            const float a0 = float(i) / float(slices) * glm::two_pi<float>();
            const float a1 = float(i + 1) / float(slices) * glm::two_pi<float>();
            const float r = wheel_radius * 0.8f;
            const std::uint32_t c = b.add_vertex({side * half, 0.f, 0.f}, n, {0.5f, 0.5f}, shade);
            b.add_vertex({side * half, std::cos(a0) * r, std::sin(a0) * r}, n, {0.5f, 0.5f}, shade);
            b.add_vertex({side * half, std::cos(a1) * r, std::sin(a1) * r}, n, {0.5f, 0.5f}, shade);
            b.add_triangle(c, c + 1, c + 2, n);
        }
    }
    return b.take();
}

std::array<glm::vec3, 4> car_wheel_positions() {
    return {glm::vec3(-axle_x, wheel_radius, axle_z), glm::vec3(axle_x, wheel_radius, axle_z),
            glm::vec3(-axle_x, wheel_radius, -axle_z), glm::vec3(axle_x, wheel_radius, -axle_z)};
}

}  // namespace velkaro::render
