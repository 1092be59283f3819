// Pictures made in code for the built-in looks: a checker for tests and
// markers, asphalt with lane markings, facades with windows, grass, sand,
// snow, paving, rippled water, the glowing bands of an energy orb, the
// stripes of barriers and kerbs and the soft blob of a shadow. Each tiles
// seamlessly.
#pragma once
#include "platform/render/image.hpp"

namespace velkaro::render {

enum class ProceduralTexture {
    checker,
    road,
    building_windows,
    grass,
    sand,
    snow,
    paving,
    water,
    energy,
    barrier_stripes,
    kerb,
    soft_shadow
};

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

// Warm sand with darker drifts and fine grit.
Image sand_image(int size = 256);

// White snow with faint blue hollows.
Image snow_image(int size = 256);

// Square paving slabs with dark joints, each slab a little different.
Image paving_image(int size = 128);

// Blue water with soft ripples and a few bright glints; meant to drift.
Image water_image(int size = 128);

// Bright bands round a sphere (u around) with a soft core, so a spinning orb
// is seen to spin.
Image energy_image(int size = 64);

// Red and white bands across u (one of each per repeat) over a dark foot,
// for barriers: a block repeats it every two metres along its length.
Image barrier_stripes_image(int size = 64);

// Red and white bands along v with a white outer edge, for kerbs: a ribbon
// one kerb wide repeats it once per width along its length.
Image kerb_image(int size = 64);

// Black, opaque in the middle and fading to clear well inside the edges, in
// a rounded rectangle: laid stretched under a car it is its shadow.
Image soft_shadow_image(int size = 64);

}  // namespace velkaro::render
