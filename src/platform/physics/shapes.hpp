// The colliders of a body, as the scene describes them, and the Bullet shape
// built from them.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/physics/bullet.hpp"

namespace velkaro {

// One collider of a body, placed relative to the body's origin.
struct ShapeDesc {
    enum class Kind { Box, Sphere, Capsule, Mesh };
    Kind kind = Kind::Box;
    glm::vec3 half_extents{0.5f};     // Box
    float radius = 0.5f;              // Sphere, Capsule
    float height = 2.0f;              // Capsule: whole length along y, caps included
    std::vector<glm::vec3> vertices;  // Mesh: triangles, three indices each
    std::vector<uint32_t> indices;
    glm::vec3 offset{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

// A flat square of ground, `cells` × `cells` cells of `cell` metres, two
// triangles each, centred on the origin: how level roads and grounds come in.
ShapeDesc flat_grid_mesh(int cells, float cell);

// Owns every Bullet object behind one body's collision shape.
struct BodyShape {
    std::vector<std::unique_ptr<btTriangleMesh>> meshes;
    std::vector<std::unique_ptr<btCollisionShape>> parts;  // children of a compound root
    std::unique_ptr<btCollisionShape> root;                // destroyed first: it refers to the rest
    bool has_triangle_mesh = false;                        // a static mesh, which may never move
};

// Roads and terrain are static triangle meshes; on a body that may move
// (`moving`), a mesh becomes its convex hull. Several shapes, or one placed
// off the origin, make a compound. On bad input, says why in `problem`.
std::optional<BodyShape> build_body_shape(const std::vector<ShapeDesc>& shapes, bool moving, std::string& problem);

}  // namespace velkaro
