/*
 * Slides a panel by moving its local position from an offset back to a target, with the shared
 * motion supplying t and the weights. Each frame covers a share of the distance still left, so a
 * weight of 0.5 takes 200 units to 100, then to 50. One component keeps a fixed target and stays;
 * the other takes its target anew at each showing and switches its object off.
 */
#include "presentation/curve_move.hpp"

#include "platform/engine.hpp"
#include "platform/game_object.hpp"
#include "state/messages.hpp"
#include "state/tags.hpp"

namespace velkaro {

VELKARO_COMPONENT(curveMove);
VELKARO_COMPONENT(curve_move_disable);

namespace {
constexpr CurveMotion::Pace kSlidePace{0.1f, 0.025f, false};
constexpr float kFollowUpAt = 0.4f;

// Exact at full weight, so a finished slide stands exactly on its target.
Vec3 blended(const Vec3& value, const Vec3& target, float w) { return value * (1.f - w) + target * w; }
}  // namespace

void curveMove::describe(Description<curveMove>& d) {
    d.inherit<CurveMotion>();
    d.field("next_obj", &curveMove::next_obj)
        .field("once", &curveMove::once)
        .field("effect_completed_msg", &curveMove::effect_completed_msg);
}

// Taken once, before any offset is applied, so repeated showings all end at the same place.
void curveMove::on_create() { targetToReach = object().local_position(); }

void curveMove::show(bool) {
    slide_by_offset();
    set_all_active(next_obj, false);
    once = false;
}

void curveMove::blend(float w) { object().set_local_position(blended(object().local_position(), targetToReach, w)); }

void curveMove::on_update() {
    if (done()) return;
    blend_step(kSlidePace);
    advance(speed * delta_time());
    // Checked after t has moved; the paused step alone gets here in about 16 frames of 0.025.
    // `once` stops the follow-ups and the message from repeating on every frame up to t = 1.
    if (incrementStep >= kFollowUpAt && !once) {
        once = true;
        set_all_active(next_obj, true);
        if (effect_completed_msg) send_message(find_with_tag(tags::ingamegui), messages::success_effect_completed);
    }
}

void curve_move_disable::describe(Description<curve_move_disable>& d) { d.inherit<CurveMotion>(); }

void curve_move_disable::show(bool) {
    // Must be read before the offset is added, or the panel would take the offset place as its
    // target.
    targetToReach = object().local_position();
    slide_by_offset();
}

void curve_move_disable::blend(float w) {
    object().set_local_position(blended(object().local_position(), targetToReach, w));
}

void curve_move_disable::on_update() {
    blend_step(kSlidePace);
    advance(speed * delta_time());
    // The position can match before t reaches 1: a weight of 1 lands exactly on the target, and
    // the object then goes off early.
    if (done() || object().local_position() == targetToReach) object().set_active(false);
}

}  // namespace velkaro
