/*
 * Builds each shape by putting vertices and then index triangles into a MeshBuilder, whose
 * finished mesh take() hands back. The round shapes and the plane work alike: vertices are laid
 * down in a fixed order and the triangles find them again by arithmetic on that order, so the two
 * loops must change together. Slice, stack and cell counts are divisors and must be at least 1.
 */
#include "platform/render/basic_shapes.hpp"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "platform/render/mesh_builder.hpp"

namespace velkaro::render {

MeshData box_mesh() {
    MeshBuilder b;
    b.add_box(glm::vec3(0.f), glm::vec3(1.f));
    return b.take();
}

MeshData sphere_mesh(int slices, int stacks) {
    MeshBuilder b;
    const float radius = 0.5f;
    for (int j = 0; j <= stacks; ++j) {
        const float v = float(j) / float(stacks);
        const float polar = v * glm::pi<float>();
        // One vertex more than there are slices: the last lies on the first but carries u = 1, so
        // the texture does not run backwards over the closing slice.
        for (int i = 0; i <= slices; ++i) {
            const float u = float(i) / float(slices);
            const float azimuth = u * glm::two_pi<float>();
            const glm::vec3 n(std::sin(polar) * std::cos(azimuth), -std::cos(polar),
                              std::sin(polar) * std::sin(azimuth));
            b.add_vertex(n * radius, n, {u, v});
        }
    }
    const auto at = [&](int i, int j) { return std::uint32_t(j * (slices + 1) + i); };
    for (int j = 0; j < stacks; ++j)
        for (int i = 0; i < slices; ++i) {
            // In the bottom row both lower corners are the same pole point, and in the top row
            // both upper ones, so one triangle of each pair there would have no area and is left
            // out. With 12 slices and 8 stacks that leaves 168 triangles.
            if (j > 0) b.add_triangle(at(i, j), at(i + 1, j), at(i + 1, j + 1));
            if (j < stacks - 1) b.add_triangle(at(i, j), at(i + 1, j + 1), at(i, j + 1));
        }
    return b.take();
}

MeshData cylinder_mesh(int slices) {
    MeshBuilder b;
    const float radius = 0.5f, half_height = 1.f;
    for (int i = 0; i <= slices; ++i) {
        const float u = float(i) / float(slices);
        const float a = u * glm::two_pi<float>();
        const glm::vec3 n(std::cos(a), 0.f, std::sin(a));
        b.add_vertex(n * radius + glm::vec3(0, -half_height, 0), n, {u, 0.f});
        b.add_vertex(n * radius + glm::vec3(0, half_height, 0), n, {u, 1.f});
    }
    for (int i = 0; i < slices; ++i) {
        const std::uint32_t k = std::uint32_t(i * 2);
        b.add_triangle(k, k + 2, k + 3);
        b.add_triangle(k, k + 3, k + 1);
    }
    // The caps need vertices of their own, since the normals on the wall point outwards and here
    // they point along y.
    for (float side : {-1.f, 1.f}) {
        const glm::vec3 n(0.f, side, 0.f);
        const std::uint32_t centre = b.add_vertex(n * half_height, n, {0.5f, 0.5f});
        for (int i = 0; i <= slices; ++i) {
            const float a = float(i) / float(slices) * glm::two_pi<float>();
            const glm::vec2 c(std::cos(a), std::sin(a));
            b.add_vertex(glm::vec3(c.x * radius, side * half_height, c.y * radius), n, c * 0.5f + 0.5f);
        }
        for (int i = 0; i < slices; ++i)
            b.add_triangle(centre, centre + 1 + std::uint32_t(i), centre + 2 + std::uint32_t(i), n);
    }
    return b.take();
}

MeshData plane_mesh(int cells) {
    MeshBuilder b;
    const float size = 10.f;
    const glm::vec3 up(0.f, 1.f, 0.f);
    for (int j = 0; j <= cells; ++j)
        for (int i = 0; i <= cells; ++i) {
            const glm::vec2 uv(float(i) / float(cells), float(j) / float(cells));
            b.add_vertex(glm::vec3((uv.x - 0.5f) * size, 0.f, (uv.y - 0.5f) * size), up, uv);
        }
    const auto at = [&](int i, int j) { return std::uint32_t(j * (cells + 1) + i); };
    for (int j = 0; j < cells; ++j)
        for (int i = 0; i < cells; ++i) {
            b.add_triangle(at(i, j), at(i + 1, j), at(i + 1, j + 1), up);
            b.add_triangle(at(i, j), at(i + 1, j + 1), at(i, j + 1), up);
        }
    return b.take();
}

}  // namespace velkaro::render
