// How loud and at what pitch each of an engine's layered loops plays, from the
// car's revs and how hard it is driven: a low and a high loop on the throttle,
// crossfaded through the middle of the rev range, and a coasting loop that
// takes over as the throttle lifts. Each loop is pitched from the revs it was
// made at, so the layers stay in tune with one another.
#pragma once

namespace velkaro {

struct EngineLayerLevel {
    float gain = 0.f;
    float pitch = 1.f;
};

struct EngineSoundMix {
    EngineLayerLevel low, high, off;
};

// The revs each loop of data/audio was made at (pitch 1).
inline constexpr float engine_low_rpm = 1680.f;
inline constexpr float engine_high_rpm = 4500.f;

// rpm as the car model gives it; load 0 (coasting) .. 1 (full throttle).
EngineSoundMix engine_sound_mix(float rpm, float load);

}  // namespace velkaro
