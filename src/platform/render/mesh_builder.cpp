/*
 * Gathers vertices and indices into one mesh and settles each added triangle's winding on the way
 * in. Boxes are built from quads and quads from two triangles, which all end in the add_triangle
 * that takes a facing direction. That one reads vertex positions, so vertices must go in before
 * their triangles.
 */
#include "platform/render/mesh_builder.hpp"

#include <glm/geometric.hpp>

namespace velkaro::render {

std::uint32_t MeshBuilder::add_vertex(const Vertex& v) {
    mesh_.vertices.push_back(v);
    return std::uint32_t(mesh_.vertices.size() - 1);
}

std::uint32_t MeshBuilder::add_vertex(glm::vec3 position, glm::vec3 normal, glm::vec2 uv, glm::vec4 color) {
    return add_vertex(Vertex{position, normal, uv, color});
}

void MeshBuilder::add_triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c, glm::vec3 facing) {
    const glm::vec3 pa = mesh_.vertices[a].position;
    const glm::vec3 turn = glm::cross(mesh_.vertices[b].position - pa, mesh_.vertices[c].position - pa);
    // A negative dot means the front looks away from `facing`, and swapping two corners reverses
    // it; zero keeps the given order.
    if (glm::dot(turn, facing) < 0.f) std::swap(b, c);
    mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
}

void MeshBuilder::add_triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const auto& v = mesh_.vertices;
    // The sum serves as the average, since only the sign of the dot product matters.
    add_triangle(a, b, c, v[a].normal + v[b].normal + v[c].normal);
}

void MeshBuilder::add_quad(const glm::vec3 (&corners)[4], glm::vec3 normal, const glm::vec2 (&uvs)[4],
                           glm::vec4 color) {
    std::uint32_t first = add_vertex(corners[0], normal, uvs[0], color);
    for (int i = 1; i < 4; ++i) add_vertex(corners[i], normal, uvs[i], color);
    add_triangle(first, first + 1, first + 2, normal);
    add_triangle(first, first + 2, first + 3, normal);
}

void MeshBuilder::add_box(glm::vec3 center, glm::vec3 size, glm::vec4 color) {
    const glm::vec3 h = size * 0.5f;
    // Each face: its normal and two in-face axes (u to the right, v up, seen from outside).
    struct Face {
        glm::vec3 normal, u, v;
    };
    const Face faces[] = {
        {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},   // front, seen by a camera looking along +z
        {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}},   // back
        {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},    // right
        {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},  // left
        {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},    // top
        {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},  // bottom
    };
    for (const Face& f : faces) {
        // With size (2, 4, 6), h is (1, 2, 3), so the right face sits 1 along x, with du (0, 0, 3)
        // and dv (0, 2, 0).
        const glm::vec3 c = center + f.normal * h;
        const glm::vec3 du = f.u * h;
        const glm::vec3 dv = f.v * h;
        add_quad({c - du - dv, c + du - dv, c + du + dv, c - du + dv}, f.normal, {{0, 0}, {1, 0}, {1, 1}, {0, 1}},
                 color);
    }
}

void MeshBuilder::append(const MeshData& other) {
    // Taken before the insert: with 10 vertices already here, index 2 of `other` becomes 12.
    const std::uint32_t base = std::uint32_t(mesh_.vertices.size());
    mesh_.vertices.insert(mesh_.vertices.end(), other.vertices.begin(), other.vertices.end());
    for (std::uint32_t i : other.indices) mesh_.indices.push_back(base + i);
}

}  // namespace velkaro::render
