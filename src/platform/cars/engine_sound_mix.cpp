#include "platform/cars/engine_sound_mix.hpp"

#include <algorithm>
#include <cmath>

namespace velkaro {
namespace {

// The low loop hands over to the high one between these revs.
constexpr float crossfade_from_rpm = 2600.f;
constexpr float crossfade_to_rpm = 4400.f;
// Past these the resampling would be heard as a different engine.
constexpr float lowest_pitch = 0.4f;
constexpr float highest_pitch = 2.2f;
constexpr float half_pi = 1.5707964f;

float pitch_for(float rpm, float made_at) { return std::clamp(rpm / made_at, lowest_pitch, highest_pitch); }

}  // namespace

EngineSoundMix engine_sound_mix(float rpm, float load) {
    rpm = std::isfinite(rpm) ? std::max(rpm, 0.f) : 0.f;
    load = std::isfinite(load) ? std::clamp(load, 0.f, 1.f) : 0.f;
    // Equal power through the crossfade: no dip in loudness at its middle.
    const float t = std::clamp((rpm - crossfade_from_rpm) / (crossfade_to_rpm - crossfade_from_rpm), 0.f, 1.f);
    const float low_share = std::max(0.f, std::cos(t * half_pi));  // cos(pi/2) comes out a hair below 0
    const float high_share = std::sin(t * half_pi);
    // On the throttle the engine is louder; off it the coasting loop carries it.
    const float on = 0.35f + 0.65f * load;
    const float off = 0.75f * (1.f - load);
    EngineSoundMix mix;
    mix.low = {on * low_share, pitch_for(rpm, engine_low_rpm)};
    mix.high = {on * high_share, pitch_for(rpm, engine_high_rpm)};
    mix.off = {off, pitch_for(rpm, engine_low_rpm)};
    return mix;
}

}  // namespace velkaro
