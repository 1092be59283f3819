// Geometry in memory, before it goes to the graphics card. Front faces are the
// triangles whose (b - a) x (c - a) points out of the surface; the world is
// x right, y up, z forward.
#pragma once
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace velkaro::render {

struct Vertex {
    glm::vec3 position{0.f};
    glm::vec3 normal{0.f, 1.f, 0.f};
    glm::vec2 uv{0.f};
    glm::vec4 color{1.f};  // multiplies the material colour
};

struct Sphere {
    glm::vec3 center{0.f};
    float radius = 0.f;
};

struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;  // three per triangle

    bool empty() const { return indices.empty(); }
};

// The sphere around the box that holds every vertex.
Sphere bounding_sphere(const MeshData& mesh);

// Checks indices against the vertex count; the reason when they do not fit.
const char* mesh_data_problem(const MeshData& mesh);

}  // namespace velkaro::render
