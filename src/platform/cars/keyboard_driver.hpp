// A new player at the keyboard: holds the up arrow all the way round and taps
// left or right whenever the road ahead bends away from the car's nose, never
// braking and never holding an arrow longer than a short press. Scripts and
// tests use it to ask whether the first level is won by such a line
// ("autodrive keys" on the console).
#pragma once
#include <memory>

#include "platform/component.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class LoopPath;

class KeyboardDriver final : public Component {
public:
    float tap_seconds = 0.15f;        // how long one press of an arrow lasts
    float rest_seconds = 0.1f;        // the shortest gap between two presses
    float dead_degrees = 4.f;         // the road this close to the nose needs no tap
    float hold_degrees = 25.f;        // past this a player keeps the arrow down
    bool nitro = false;               // shift held too
    bool handbrake_in_turns = false;  // space held with every arrow, the tail let go

    void on_update() override;
    void on_disable() override;

    static void describe(Description<KeyboardDriver>& d);

    KeyboardDriver();
    ~KeyboardDriver() override;

private:
    // Degrees from the car's nose to the road ahead, positive to the right.
    float road_ahead_degrees();
    void release_arrows();

    std::unique_ptr<LoopPath> path_;
    int segment_ = 0;
    int pressed_ = 0;       // -1 left, 1 right, 0 none
    float held_for_ = 0.f;  // seconds the current arrow (or the gap) has lasted
};

}  // namespace velkaro
