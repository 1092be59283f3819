/*
 * Checks collider descriptions and turns them into Bullet collision shapes. build_body_shape
 * validates the whole list before it builds anything, so the builders index and size without
 * checks of their own. A lone collider at the origin becomes the root itself; otherwise the
 * colliders become children of a compound. Bullet's shapes hold plain pointers to their children
 * and mesh data, so the BodyShape passed along as `owner` keeps those alive.
 */
#include "platform/physics/shapes.hpp"

#include <algorithm>
#include <cmath>

#include "platform/physics/bullet_math.hpp"

namespace velkaro {
namespace {

// Infinity passes the comparison, so finiteness is tested as well; NaN fails both.
bool positive(float value) { return std::isfinite(value) && value > 0.0f; }

// Why a collider cannot be built, or empty when it can.
std::string shape_problem(const ShapeDesc& shape) {
    switch (shape.kind) {
        case ShapeDesc::Kind::Box:
            if (!positive(shape.half_extents.x) || !positive(shape.half_extents.y) || !positive(shape.half_extents.z))
                return "box half extents must be positive";
            return {};
        case ShapeDesc::Kind::Sphere: return positive(shape.radius) ? std::string{} : "sphere radius must be positive";
        case ShapeDesc::Kind::Capsule:
            if (!positive(shape.radius)) return "capsule radius must be positive";
            // Zero is accepted here: make_shape clamps the straight part, which leaves a sphere.
            if (!std::isfinite(shape.height) || shape.height < 0.0f) return "capsule height must not be negative";
            return {};
        case ShapeDesc::Kind::Mesh:
            if (shape.indices.empty() || shape.indices.size() % 3 != 0)
                return "mesh needs triangles: a non-empty index list of three indices each";
            // Both mesh builders use these indices unchecked, so one past the end would read
            // outside `vertices`.
            for (uint32_t index : shape.indices)
                if (index >= shape.vertices.size())
                    return "mesh index " + std::to_string(index) + " is past its vertices";
            return {};
    }
    return "unknown shape kind";
}

std::unique_ptr<btCollisionShape> make_convex_hull(const ShapeDesc& shape) {
    auto hull = std::make_unique<btConvexHullShape>();
    // `false` puts off the bounds update, done once after the loop. Points are added per index, so
    // a shared vertex repeats and an unreferenced one does not shape the hull.
    for (uint32_t index : shape.indices) hull->addPoint(to_bullet(shape.vertices[index]), false);
    hull->recalcLocalAabb();
    return hull;
}

std::unique_ptr<btCollisionShape> make_triangle_mesh(const ShapeDesc& shape, BodyShape& owner) {
    auto mesh = std::make_unique<btTriangleMesh>();
    for (size_t i = 0; i < shape.indices.size(); i += 3)
        mesh->addTriangle(to_bullet(shape.vertices[shape.indices[i]]), to_bullet(shape.vertices[shape.indices[i + 1]]),
                          to_bullet(shape.vertices[shape.indices[i + 2]]));
    // The shape keeps this mesh pointer; moving the unique_ptr into `owner` below leaves the mesh
    // at the same address.
    auto bvh = std::make_unique<btBvhTriangleMeshShape>(mesh.get(), true);
    owner.meshes.push_back(std::move(mesh));
    owner.has_triangle_mesh = true;
    return bvh;
}

std::unique_ptr<btCollisionShape> make_shape(const ShapeDesc& shape, bool moving, BodyShape& owner) {
    switch (shape.kind) {
        case ShapeDesc::Kind::Box: return std::make_unique<btBoxShape>(to_bullet(shape.half_extents));
        case ShapeDesc::Kind::Sphere: return std::make_unique<btSphereShape>(shape.radius);
        // Radius 0.5 and height 2 give a straight part of 1; height 0.6 gives -0.4, clamped to 0.
        case ShapeDesc::Kind::Capsule:
            // Bullet measures the straight part only; a capsule shorter than its caps is a sphere.
            return std::make_unique<btCapsuleShape>(shape.radius, std::max(0.0f, shape.height - 2.0f * shape.radius));
        case ShapeDesc::Kind::Mesh: return moving ? make_convex_hull(shape) : make_triangle_mesh(shape, owner);
    }
    return nullptr;
}

bool placed_at_origin(const ShapeDesc& shape) {
    return shape.offset == glm::vec3(0.0f) && shape.rotation == glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
}

}  // namespace

std::optional<BodyShape> build_body_shape(const std::vector<ShapeDesc>& shapes, bool moving, std::string& problem) {
    if (shapes.empty()) {
        problem = "a body needs at least one shape";
        return std::nullopt;
    }
    for (const ShapeDesc& shape : shapes) {
        // Overwritten for each shape, so `problem` ends empty on success.
        problem = shape_problem(shape);
        if (!problem.empty()) return std::nullopt;
    }
    BodyShape built;
    if (shapes.size() == 1 && placed_at_origin(shapes.front())) {
        built.root = make_shape(shapes.front(), moving, built);
        return built;
    }
    auto compound = std::make_unique<btCompoundShape>();
    for (const ShapeDesc& shape : shapes) {
        built.parts.push_back(make_shape(shape, moving, built));
        // The compound stores the raw pointer, and growth of `parts` moves only the owners, not
        // the shapes.
        compound->addChildShape(to_bullet(shape.offset, shape.rotation), built.parts.back().get());
    }
    built.root = std::move(compound);
    return built;
}

ShapeDesc flat_grid_mesh(int cells, float cell) {
    ShapeDesc mesh;
    mesh.kind = ShapeDesc::Kind::Mesh;
    for (int z = 0; z <= cells; ++z)
        for (int x = 0; x <= cells; ++x)
            mesh.vertices.push_back({float(x - cells / 2) * cell, 0.0f, float(z - cells / 2) * cell});
    for (int z = 0; z < cells; ++z)
        for (int x = 0; x < cells; ++x) {
            // Vertices run along x, cells + 1 to a row. With 2 cells a side, x = 1 and z = 1 give
            // corner 4, right 5, up 7 and diagonal 8.
            const uint32_t corner = static_cast<uint32_t>(z * (cells + 1) + x);
            const uint32_t right = corner + 1, up = corner + cells + 1, diagonal = up + 1;
            // With a positive `cell`, this winding makes both triangle normals point up the y
            // axis.
            mesh.indices.insert(mesh.indices.end(), {corner, up, diagonal, corner, diagonal, right});
        }
    return mesh;
}

}  // namespace velkaro
