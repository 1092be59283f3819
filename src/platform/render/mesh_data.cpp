/*
 * Measures a mesh for a bounding sphere and checks that its index list can be drawn; both
 * functions only read the mesh.
 */
#include "platform/render/mesh_data.hpp"

#include <algorithm>

#include <glm/geometric.hpp>

namespace velkaro::render {

Sphere bounding_sphere(const MeshData& mesh) {
    if (mesh.vertices.empty()) return {};
    glm::vec3 low = mesh.vertices.front().position;
    glm::vec3 high = low;
    for (const Vertex& v : mesh.vertices) {
        low = glm::min(low, v.position);
        high = glm::max(high, v.position);
    }
    Sphere s;
    s.center = (low + high) * 0.5f;
    // Measured to the farthest vertex, not to a corner of the box, so the sphere holds every
    // vertex but can be smaller than one around the box.
    for (const Vertex& v : mesh.vertices) s.radius = std::max(s.radius, glm::distance(s.center, v.position));
    return s;
}

const char* mesh_data_problem(const MeshData& mesh) {
    if (mesh.indices.empty()) return "no triangles";
    if (mesh.indices.size() % 3 != 0) return "index count is not a multiple of three";
    const std::uint32_t count = std::uint32_t(mesh.vertices.size());
    for (std::uint32_t i : mesh.indices)
        if (i >= count) return "an index points past the last vertex";
    return nullptr;
}

}  // namespace velkaro::render
