// When a part of the orbit camera runs: every frame, after all objects have
// updated in a frame, or every physics step.
#pragma once
#include <array>

#include "platform/field_codec.hpp"

namespace velkaro {

enum class everyFrameOptions { EveryFrame, LateUpdate, FixedUpdate };

}  // namespace velkaro

VELKARO_ENUM(velkaro::everyFrameOptions, "EveryFrame", "LateUpdate", "FixedUpdate")
