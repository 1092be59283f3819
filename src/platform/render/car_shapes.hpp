// Low-poly cars: six bodies (nose towards +z, standing on y = 0, centred
// between the axles), each with its windows, lights and trim, and one wheel
// mesh (tyre and rim) placed four times, so wheels can spin and steer. Body
// paint takes the material colour; glass, lights, trim and rims keep their
// own vertex colours.
#pragma once
#include <array>
#include <optional>
#include <string_view>

#include "platform/render/mesh_data.hpp"

namespace velkaro::render {

enum class CarBody { hatch, muscle, sports, truck, racer, rally };
inline constexpr std::array all_car_bodies = {CarBody::hatch, CarBody::muscle, CarBody::sports,
                                              CarBody::truck, CarBody::racer,  CarBody::rally};

// The body a mesh name asks for: "car" and "car_hatch" the hatch, "car_muscle" ...
std::optional<CarBody> car_body_named(std::string_view mesh_name);

MeshData car_body_mesh(CarBody body = CarBody::hatch);

// A wheel turning about the x axis, centred on the origin.
MeshData wheel_mesh();

// Wheel centres under the body: front left, front right, rear left, rear right.
std::array<glm::vec3, 4> car_wheel_positions(CarBody body = CarBody::hatch);
// How much larger than the wheel mesh this body's wheels are.
float car_wheel_scale(CarBody body);

}  // namespace velkaro::render
