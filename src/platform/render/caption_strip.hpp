// The caption of the voice line speaking now: white words on a dark plate
// low in the middle of the screen, above the bottom banner, in the player's
// text size.
#pragma once
#include <glm/vec2.hpp>

namespace velkaro::render {

// Call inside an open interface frame; `now` is the engine's real time.
void paint_caption(double now, glm::vec2 window_size);

}  // namespace velkaro::render
