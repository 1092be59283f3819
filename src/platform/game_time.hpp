// The game clock: real time scaled by the global time scale (0 paused,
// 1 normal, 0.3 slow motion), with a frame's game time capped so a stall
// does not explode the physics.
#pragma once
#include <cstdint>

namespace velkaro {

struct GameTime {
    static constexpr float fixed_delta = 0.02f;  // one physics step
    static constexpr float max_delta = 0.333f;
    // The physics steps one frame may run: a capped frame's worth. Past it the
    // physics lets the rest go rather than stall every frame after.
    static constexpr int max_fixed_steps = 17;
    // The fastest the clock runs: at 60 frames a second ten times speed is
    // about 8 physics steps a frame, well inside the per-frame cap.
    static constexpr float max_time_scale = 10.f;

    float time_scale = 1.f;
    // A full-screen overlay of the platform (an ad) holds the game: no game
    // time passes while it shows, and the scale the game set is kept as it was.
    bool held = false;
    float delta = 0.f;        // game seconds of this frame
    float real_delta = 0.f;   // real seconds of this frame
    double time = 0.0;        // game seconds since the start
    double real_time = 0.0;   // real seconds since the start
    double fixed_time = 0.0;  // game time of the last physics step
    std::uint64_t frame = 0;
    float smooth_real_delta = 1.f / 60.f;  // for frame-rate readings
};

}  // namespace velkaro
