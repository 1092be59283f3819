// A low-poly car: the body (nose towards +z, standing on y = 0, centred
// between the axles) and one wheel mesh placed four times, so wheels can spin
// and steer. Body paint takes the material colour; glass and lights keep
// their own vertex colours.
#pragma once
#include <array>

#include "platform/render/mesh_data.hpp"

namespace velkaro::render {

MeshData car_body_mesh();

// A wheel turning about the x axis, centred on the origin.
MeshData wheel_mesh();

// Wheel centres under the body: front left, front right, rear left, rear right.
std::array<glm::vec3, 4> car_wheel_positions();

}  // namespace velkaro::render
