// Where a moving body rubs the still world side-on (a barrier, a wall, a
// building), or another moving body (a car against a car), read from the
// contacts of the last physics step: the sparks of a scrape fly from there.
// The road under a car's wheels is no wall: its contacts face up, and a car
// that lands on its belly is no scrape either.
#pragma once
#include <optional>

#include "platform/math.hpp"

namespace velkaro {

class Rigidbody;

struct WallContact {
    Vec3 point{0};   // on the wall
    Vec3 normal{0};  // out of the wall, towards the body
};

// The deepest side-on touch of `body` with a static body, if it touches one.
std::optional<WallContact> wall_contact(const Rigidbody& body);

struct BodyContact {
    Vec3 point{0};           // on the other body
    Vec3 normal{0};          // out of the other body, towards this one
    Vec3 other_velocity{0};  // how the other body moves, metres a second
};

// The deepest touch of `body` with another body that moves (not a trigger).
std::optional<BodyContact> moving_body_contact(const Rigidbody& body);

}  // namespace velkaro
