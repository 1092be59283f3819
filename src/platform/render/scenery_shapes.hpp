// Shapes of the streets: road ribbons along a path, buildings, blocks and flags.
#pragma once
#include <span>

#include "platform/render/mesh_data.hpp"

namespace velkaro::render {

// A flat ribbon of `width` through the points (in world units). u runs across
// the road (0 left, 1 right, looking along the path), v along it in widths, so
// a square road texture repeats once per width. A closed ribbon joins the last
// point back to the first. Fewer than two distinct points give an empty mesh.
MeshData road_mesh(std::span<const glm::vec3> points, float width, bool closed = false);

// A block standing on y = 0, centred in x and z. Wall uvs count windows
// (one texture repeat per `window_spacing` units); the roof takes the plain
// margin of the texture.
MeshData building_mesh(glm::vec3 size, float window_spacing = 3.f);

// A box of `size` centred on the origin (a stand-in for the unit "box" that
// takes its object's scale as its size) whose texture repeats every `tile`
// units on every face: u along each side face and along z on the top and
// bottom, v up the sides. Stripes on a barrier keep their width however long
// it runs.
MeshData block_mesh(glm::vec3 size, float tile = 2.f);

// A cloth 1.5 wide and 1 high hanging from a pole at x = 0, facing -z, finely
// divided so the vertex shader can wave it; u runs from the pole outwards.
MeshData flag_mesh();

}  // namespace velkaro::render
