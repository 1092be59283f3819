// Pictures made in code for the built-in looks: a checker for tests and
// markers, asphalt with lane markings, facades with windows, grass, rippled
// water and the glowing bands of an energy orb. Each tiles seamlessly.
#pragma once
#include "platform/render/image.hpp"

namespace velkaro::render {

enum class ProceduralTexture { checker, road, building_windows, grass, water, energy };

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

// Blue water with soft ripples and a few bright glints; meant to drift.
Image water_image(int size = 128);

// Bright bands round a sphere (u around) with a soft core, so a spinning orb
// is seen to spin.
Image energy_image(int size = 64);

}  // namespace velkaro::render
