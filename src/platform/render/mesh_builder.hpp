// Helps the shape generators emit triangles that face the right way without
// having to think about winding: each face is given the side it faces.
#pragma once
#include <cstdint>

#include "platform/render/mesh_data.hpp"

namespace velkaro::render {

class MeshBuilder {
public:
    std::uint32_t add_vertex(const Vertex& v);
    std::uint32_t add_vertex(glm::vec3 position, glm::vec3 normal, glm::vec2 uv, glm::vec4 color = glm::vec4(1.f));

    // A triangle turned so that its front looks along `facing`.
    void add_triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c, glm::vec3 facing);
    // A triangle facing the average of its vertex normals (smooth surfaces).
    void add_triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);

    // A flat four-cornered face; corners go around its edge, uvs in the same order.
    void add_quad(const glm::vec3 (&corners)[4], glm::vec3 normal, const glm::vec2 (&uvs)[4],
                  glm::vec4 color = glm::vec4(1.f));

    // A box face by face, each face with its own normal and uvs 0..1.
    void add_box(glm::vec3 center, glm::vec3 size, glm::vec4 color = glm::vec4(1.f));

    // Adds another mesh as it is.
    void append(const MeshData& other);

    MeshData take() { return std::move(mesh_); }

private:
    MeshData mesh_;
};

}  // namespace velkaro::render
