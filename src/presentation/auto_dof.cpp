/*
 * Moves the effect's focalLength by a share of the remaining gap at each step, towards what the
 * camera faces or towards a set distance. Both components look the effect up once, when created,
 * and leave the focus alone without one.
 */
#include "presentation/auto_dof.hpp"

#include <cmath>
#include <utility>

#include "platform/collision/physics_system.hpp"
#include "platform/engine.hpp"
#include "platform/game_object.hpp"

namespace velkaro {

VELKARO_COMPONENT(AutoDOF);
VELKARO_COMPONENT(lerpDOF);

namespace {
constexpr float kFocusReach = 1000.f;
}

void AutoDOF::on_create() {
    effect = object().get_component<DepthOfField>();
    // Must be read before on_enable switches the effect on, or on_start could not tell what the
    // scene had chosen.
    effect_was_on_ = effect && effect->enabled();
}

void AutoDOF::on_start() {
    // Its own enabling has switched the effect on by now: the scene's choice counts.
    if (effect && !effect_was_on_) set_enabled(false);
}

void AutoDOF::on_enable() {
    if (DepthOfField* e = effect.get()) e->set_enabled(true);
}

void AutoDOF::on_disable() {
    if (DepthOfField* e = effect.get()) e->set_enabled(false);
}

void AutoDOF::on_fixed_update() {
    DepthOfField* e = effect.get();
    PhysicsSystem* physics = PhysicsSystem::current();
    if (!e || !physics) return;
    const GameObject& camera = object();
    // With focus 10, a hit at 20, a step of 0.02 and delay 1, the focus moves by 0.2. Without a
    // hit it stays.
    if (auto hit = physics->raycast(camera.position(), camera.forward(), kFocusReach))
        e->focalLength += (hit->distance - e->focalLength) * (delta_time() * delay);
}

void lerpDOF::on_create() {
    effect = object().get_component<DepthOfField>();
    // The focus sets out from the effect's own distance; startFL matters only as the place to
    // return to.
    if (startFL == 0.f && effect) startFL = effect->focalLength;
}

void lerpDOF::on_update() {
    DepthOfField* e = effect.get();
    if (!e) return;
    // The smoothed frame time keeps the drift even when a frame stalls.
    e->focalLength +=
        (lerpTo - e->focalLength) * (engine().time().smooth_real_delta * engine().time().time_scale * damping);
    // Easing never quite arrives, so coming within Optimizer counts: from 20 towards 8 with 0.25,
    // it turns back below 8.25.
    if (std::abs(e->focalLength - lerpTo) < Optimizer) {
        if (PingPong) std::swap(startFL, lerpTo);
        else set_enabled(false);
    }
}

}  // namespace velkaro
