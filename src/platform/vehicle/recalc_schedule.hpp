// When a car redoes its costly engine and chassis work. Six step counters go
// up by one every physics step and fire on every 240th step; the torque-curve
// rebuild also depends on who drives the car and whether the race has begun.
#pragma once
#include <array>

namespace velkaro {

// Who drives a car, as far as its engine upkeep cares.
enum class CarRole { none, player, computer };

// The six counters, in the order the car keeps them.
enum class RecalcCounter { torque_curves, engine_sounds, anti_roll, rev_limiter, drift, turbo };

// What a car must redo on this step.
struct RecalcDue {
    bool torque_curves = false;
    bool anti_roll = false;
    bool rev_limiter = false;
    bool turbo = false;
};

class RecalcSchedule {
public:
    // A counter fires once it goes past this value, then starts again from 0.
    static constexpr int fire_above = 239;

    // Advances every counter by one physics step.
    RecalcDue step(CarRole role, bool race_begun);

    int count(RecalcCounter counter) const { return counts_[static_cast<int>(counter)]; }

private:
    bool advance(RecalcCounter counter);

    std::array<int, 6> counts_{};
};

}  // namespace velkaro
