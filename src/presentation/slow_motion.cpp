/*
 * A request only raises a static flag; the next update takes it up, changes the engine's time
 * scale and then runs the timer that ends the slow stretch. The flags are shared by all instances,
 * while the timer belongs to each.
 */
#include "presentation/slow_motion.hpp"

#include "platform/accessibility.hpp"

#include "platform/engine.hpp"
#include "state/statics.hpp"

namespace velkaro {

VELKARO_COMPONENT(SlowMotion);
VELKARO_STATIC(SlowMotion, is_slowmo);
VELKARO_STATIC(SlowMotion, is_slowmo_in_process);

namespace {
constexpr float kSlowScale = 0.3f;
}

void SlowMotion::describe(Description<SlowMotion>& d) {
    using S = SlowMotion;
    d.field("currentBulletTimer", &S::currentBulletTimer)
        .field("bulletTimeAllowed", &S::bulletTimeAllowed)
        .field("speed", &S::speed);
    d.operation("StartSlowMo", &S::StartSlowMo);
}

void SlowMotion::on_start() {
    // Statics outlive the component, so a new start must clear them.
    is_slowmo = false;
    is_slowmo_in_process = false;
    speed = 5.f;
}

void SlowMotion::StartSlowMo(float N_speed) {
    if (accessibility().reduced_motion) return;  // the finish plays at its own pace
    is_slowmo = true;
    speed = N_speed;
}

void SlowMotion::on_update() {
    Engine& e = engine();
    if (is_slowmo) {
        // Any scale but 1 counts, so a request during slow motion ends it, and the last check
        // below clears the running flag.
        if (e.time().time_scale != 1.f) {
            e.set_time_scale(1.f);
        } else {
            e.set_time_scale(kSlowScale);
            is_slowmo_in_process = true;
        }
        is_slowmo = false;
    }
    if (e.time().time_scale == kSlowScale) currentBulletTimer += delta_time() * speed;
    if (currentBulletTimer > bulletTimeAllowed) {
        currentBulletTimer = 0.f;
        e.set_time_scale(1.f);
        is_slowmo_in_process = false;
    }
    if (is_slowmo_in_process && e.time().time_scale == 1.f) is_slowmo_in_process = false;
}

}  // namespace velkaro
