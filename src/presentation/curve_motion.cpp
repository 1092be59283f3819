#include "presentation/curve_motion.hpp"

#include <algorithm>
#include <cmath>

#include "platform/accessibility.hpp"
#include "platform/engine.hpp"
#include "platform/game_object.hpp"

namespace velkaro {

void CurveMotion::describe(Description<CurveMotion>& d) {
    using C = CurveMotion;
    d.field("curve", &C::curve)
        .field("speed", &C::speed)
        .field("incrementStep", &C::incrementStep)
        .field("QuickSlideOnEnable", &C::QuickSlideOnEnable)
        .field("quickSlideDistance", &C::quickSlideDistance)
        .field("first_time", &C::first_time)
        .field("targetToReach", &C::targetToReach);
}

void CurveMotion::on_start() { showing(true); }

void CurveMotion::on_enable() {
    // The first enabling comes before the start, which shows it.
    if (first_time) {
        first_time = false;
        return;
    }
    // Without this flag a later enabling keeps t and the value where they were, so a finished
    // motion stays finished.
    if (QuickSlideOnEnable) showing(false);
}

void CurveMotion::showing(bool first) {
    incrementStep = 0.f;
    show(first);
    // Reduced motion: the panel stands where it ends at once, no slide, pop or long fade.
    // Its last step is still to come, so what follows the motion shows as usual.
    if (accessibility().reduced_motion) {
        blend(1.f);
        incrementStep = std::nextafter(1.f, 0.f);
    }
}

// A paused frame blends twice, first after the fixed step and then by the curve. With a step of
// 0.03, t = 0.98 becomes 1.01, and an unshaped weight is clamped to 1, which puts the value on its
// target.
void CurveMotion::blend_step(const Pace& pace) {
    if (engine().time().time_scale <= pace.paused_threshold) {
        incrementStep += pace.paused_step;
        blend(clamped(pace.curve_in_paused_step ? curve.evaluate(incrementStep) : incrementStep));
    }
    blend(clamped(curve.evaluate(incrementStep)));
}

float CurveMotion::clamped(float w) { return std::clamp(w, 0.f, 1.f); }

// The offset is turned by the local rotation and added to the current position, so calling this
// twice moves the object twice as far.
void CurveMotion::slide_by_offset() {
    GameObject& o = object();
    o.set_local_position(o.local_position() + o.local_rotation() * quickSlideDistance);
}

void CurveMotion::set_all_active(std::vector<Ref<GameObject>>& objects, bool active) {
    for (Ref<GameObject>& o : objects)
        if (o) o->set_active(active);
}

}  // namespace velkaro
