// A standing person built from two meshes: the body (torso and head, feet on
// y = 0, facing +z) and one limb placed four times. Walking swings the limbs;
// standing is a walk with no swing. A racing driver is the same figure in a
// suit of one colour with dark gloves, boots and belt, and a helmet of its own.
#pragma once
#include <array>

#include <glm/mat4x4.hpp>

#include "platform/render/mesh_data.hpp"

namespace velkaro::render {

// A passenger in everyday clothes: trousers, a jacket open over a shirt,
// neck, head and hair, rounded off like the driver. Its colours are its
// material's palette picture of four cells across: clothes, shirt, skin, hair.
MeshData figure_body_mesh();

// A limb hanging down from its joint at the origin (0.8 long): a sleeve or
// trouser leg in the clothes' cell, ending in a dark shoe or hand.
MeshData figure_limb_mesh();

// The driver's trunk in the suit's colour, rounded off into eight faces: hips,
// a chest wider than the waist, shoulders, with a dark belt, zip, side panels,
// collar and neck; the helmet goes on top.
MeshData driver_body_mesh();

// A driver's limb: upper and lower part narrowing to the end, in the suit's
// colour, with a dark glove or boot.
MeshData driver_limb_mesh();

// A round helmet with a chin guard and a dark visor across its front (+z)
// and a gold stripe over its crown, for a white material: it sits where the
// figure's head is.
MeshData driver_helmet_mesh();

// Where the four limbs sit in the figure's own space, in the order left arm,
// right arm, left leg, right leg. `walk_phase` is in radians (one stride per
// 2 pi); `swing_degrees` is how far the legs swing forward and back.
std::array<glm::mat4, 4> figure_limb_transforms(float walk_phase, float swing_degrees);

}  // namespace velkaro::render
