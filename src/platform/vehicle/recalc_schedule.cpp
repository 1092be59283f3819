/*
 * Each call moves all six counters on and turns the ones that wrap into flags, the torque curves
 * being decided apart.
 */
#include "platform/vehicle/recalc_schedule.hpp"

namespace velkaro {

bool RecalcSchedule::advance(RecalcCounter counter) {
    int& n = counts_[static_cast<int>(counter)];
    // The count goes up before the test: 239 becomes 240, fires and returns to 0.
    if (++n > fire_above) {
        n = 0;
        return true;
    }
    return false;
}

RecalcDue RecalcSchedule::step(CarRole role, bool race_begun) {
    RecalcDue due;
    // Counted whatever the role, so the rhythm holds even while a player's car rebuilds on every
    // step. Once the race has begun, a car with role none gets no rebuild.
    const bool torque_fired = advance(RecalcCounter::torque_curves);
    if (!race_begun) {
        due.torque_curves = torque_fired;
    } else if (role == CarRole::player) {
        due.torque_curves = true;
    } else if (role == CarRole::computer) {
        due.torque_curves = torque_fired;
    }
    // Engine sounds and drift are worked out every step anyway; their counters
    // only wrap round.
    advance(RecalcCounter::engine_sounds);
    due.anti_roll = advance(RecalcCounter::anti_roll);
    due.rev_limiter = advance(RecalcCounter::rev_limiter);
    advance(RecalcCounter::drift);
    due.turbo = advance(RecalcCounter::turbo);
    return due;
}

}  // namespace velkaro
