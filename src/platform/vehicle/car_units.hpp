// The conversions every part of a car's physics and its driver share.
#pragma once
#include <numbers>

namespace velkaro {

inline constexpr float kmh_per_ms = 3.6f;
inline constexpr float gravity = 9.81f;
inline constexpr float degrees_per_radian = 180.f / std::numbers::pi_v<float>;

}  // namespace velkaro
