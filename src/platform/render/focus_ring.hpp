// The mark of the control the keys and the pad have focused: a gold ring
// with a soft glow just outside its face, so it reads at a glance from the
// sofa over any panel colour.
#pragma once
#include <span>

#include "platform/render/widget_layout.hpp"

namespace velkaro::render {

// Call inside an open interface frame, after the widgets are painted.
void paint_focus_ring(std::span<const LaidOutWidget> widgets);

}  // namespace velkaro::render
