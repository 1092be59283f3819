// A standing person built from two meshes: the body (torso and head, feet on
// y = 0, facing +z) and one limb placed four times. Walking swings the limbs;
// standing is a walk with no swing.
#pragma once
#include <array>

#include <glm/mat4x4.hpp>

#include "platform/render/mesh_data.hpp"

namespace velkaro::render {

MeshData figure_body_mesh();

// A limb hanging down from its joint at the origin (0.8 long).
MeshData figure_limb_mesh();

// Where the four limbs sit in the figure's own space, in the order left arm,
// right arm, left leg, right leg. `walk_phase` is in radians (one stride per
// 2 pi); `swing_degrees` is how far the legs swing forward and back.
std::array<glm::mat4, 4> figure_limb_transforms(float walk_phase, float swing_degrees);

}  // namespace velkaro::render
