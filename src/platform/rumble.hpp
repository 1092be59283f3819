// The gamepad's rumble: the game asks for a shake (a crash, the nitro) and
// the window plays the strongest asked for this frame on every pad that can.
#pragma once
#include <optional>

namespace velkaro {

struct Rumble {
    float strength = 0.f;  // 0..1
    float seconds = 0.f;
};

// A shake of `strength` (held to 0..1) for `seconds`; the strongest of a frame wins.
void request_rumble(float strength, float seconds);

// What was asked since the last call, if anything.
std::optional<Rumble> take_rumble();

}  // namespace velkaro
