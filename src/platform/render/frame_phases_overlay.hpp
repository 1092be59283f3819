// The development overlay of frame phases: a small dark panel in the top
// left corner with the time of each phase over the last second.
#pragma once

#include "platform/frame_phases.hpp"

namespace velkaro::render {

// Inside an interface frame, over everything else drawn in it.
void draw_frame_phases_overlay(const FramePhases& phases);

}  // namespace velkaro::render
