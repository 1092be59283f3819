// The plain built-in shapes, sized like the usual engine primitives so scene
// values carry over: box 1 x 1 x 1, sphere 1 across, cylinder 1 across and
// 2 high along y, plane 10 x 10 facing up. All are centred on the origin.
#pragma once
#include "platform/render/mesh_data.hpp"

namespace velkaro::render {

MeshData box_mesh();
MeshData sphere_mesh(int slices = 12, int stacks = 8);
MeshData cylinder_mesh(int slices = 12);
MeshData plane_mesh(int cells = 10);

}  // namespace velkaro::render
