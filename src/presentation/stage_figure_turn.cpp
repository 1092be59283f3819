/*
 * Compares the holder's position with that of the previous late update to tell carrying from
 * standing, then writes the figure's whole local rotation, replacing any other tilt.
 */
#include "presentation/stage_figure_turn.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engine.hpp"
#include "platform/game_object.hpp"

namespace velkaro {

VELKARO_COMPONENT(stage_figure_turn);

void stage_figure_turn::on_enable() {
    // Forgets the old position, so a holder moved while this was disabled is not taken for
    // carrying.
    placed_ = false;
    turn_ = 0.f;
}

void stage_figure_turn::on_late_update() {
    const GameObject* holder = object().parent();
    if (!holder) return;
    const Vec3 at = holder->position();
    // Carried across the stage: face the way it goes at once, as the stage turned it.
    const bool carried = placed_ && glm::distance(at, holder_was_at_) > 1e-4f;
    holder_was_at_ = at;
    placed_ = true;
    if (carried) {
        turn_ = 0.f;
    } else {
        // At the defaults, 180 degrees take a third of a second.
        const float step = degrees_per_second * delta_time();
        turn_ = stand_turn_degrees > turn_ ? std::min(stand_turn_degrees, turn_ + step)
                                           : std::max(stand_turn_degrees, turn_ - step);
    }
    object().set_local_rotation(quat_from_euler_degrees({0.f, turn_, 0.f}));
}

}  // namespace velkaro
