// Pictures made in code for the built-in looks: a checker for tests and
// markers, asphalt with lane markings, facades with windows, and grass.
// Each tiles seamlessly.
#pragma once
#include "platform/render/image.hpp"

namespace velkaro::render {

enum class ProceduralTexture { checker, road, building_windows, grass };

Image make_procedural_texture(ProceduralTexture kind);

// Two-by-two cells (black at the top left), `size` pixels square.
Image checker_image(int size = 64);

// Asphalt with white edge lines along v and a dashed centre line, u across.
Image road_image(int size = 256);

// One storey-high facade cell: wall with a glazed window in the middle and a
// plain wall margin at the edges.
Image building_windows_image(int size = 64);

// Mottled green from smooth value noise.
Image grass_image(int size = 256);

}  // namespace velkaro::render
