/*
 * Moves clips forward in game time, fires their timed events and picks what plays next. On each
 * update an Animator advances its player, looks its state up again, since an event may have
 * changed it, and then follows a waiting trigger or else the clip's end. Animation uses the same
 * player without states. Clips are borrowed by pointer, so the controller must outlive their
 * playing.
 */
#include "platform/animator.hpp"

#include "platform/engine.hpp"
#include "platform/frame_phases.hpp"
#include "platform/log.hpp"
#include "platform/wiring.hpp"

namespace velkaro {

bool ClipPlayer::advance(Component& owner, float dt) {
    if (!clip_) return false;
    Ref<Component> self(&owner);
    time_ += dt;
    while (self && clip_ && next_event_ < clip_->events.size() && clip_->events[next_event_].time <= time_ + 1e-5f) {
        // The cursor moves on before the call, so when the operation starts another clip, that
        // clip's cursor stays at 0 and its first event is not skipped.
        const AnimationEvent& e = clip_->events[next_event_++];
        const AnimationClip* playing = clip_;
        if (!call_operation(owner.object(), e.operation, e.argument))
            log_line("animation event " + e.operation + ": nothing on " + owner.object().path() + " answers");
        if (clip_ != playing) return false;  // the event switched clips
    }
    if (!self || !clip_) return false;
    if (time_ < clip_->length) return false;
    if (clip_->loop && clip_->length > 0.f) {
        // Keeps the overshoot so the loop holds its pace: with length 1, time 1.05 goes on from
        // 0.05, and events up to there fire on the next call.
        time_ -= clip_->length;
        next_event_ = 0;
        return false;
    }
    const bool just_ended = !ended_;
    ended_ = true;
    return just_ended;
}

void Animator::on_enable() {
    if (state_.empty() && controller && !controller->states.empty()) enter(controller->states.front().name);
}

void Animator::enter(const std::string& state) {
    const AnimatorState* s = controller ? controller->state(state) : nullptr;
    if (!s) {
        log_line("animator on " + object().path() + " has no state \"" + state + "\"");
        return;
    }
    state_ = state;
    // A new player also clears the mark of an ended clip, which play() leaves alone; with the mark
    // kept, the next clip's end would go unreported.
    player_ = ClipPlayer();
    player_.play(controller->clip(s->clip));
}

void Animator::set_trigger(const std::string& trigger) {
    const AnimatorState* s = controller ? controller->state(state_) : nullptr;
    if (s && s->on_trigger.count(trigger)) {
        enter(s->on_trigger.at(trigger));
        pending_trigger_.clear();
        return;
    }
    pending_trigger_ = trigger;  // taken by the next state that knows it
}

void Animator::reset_trigger(const std::string& trigger) {
    if (pending_trigger_ == trigger) pending_trigger_.clear();
}

void Animator::play(const std::string& state) { enter(state); }

void Animator::on_update() {
    if (!controller) return;
    FramePhases::Scope animation(FramePhase::animation);
    const bool ended = player_.advance(*this, delta_time() * speed);
    const AnimatorState* s = controller->state(state_);
    if (!s) return;
    // A waiting trigger wins over the clip's end when both fall in one update.
    if (!pending_trigger_.empty() && s->on_trigger.count(pending_trigger_)) {
        const std::string next = s->on_trigger.at(pending_trigger_);
        pending_trigger_.clear();
        enter(next);
        return;
    }
    if (ended && !s->on_end.empty()) enter(s->on_end);
}

void Animation::play(const std::string& clip) {
    const AnimationClip* c = clips ? clips->clip(clip) : nullptr;
    if (!c) {
        log_line("animation on " + object().path() + " has no clip \"" + clip + "\"");
        return;
    }
    player_ = ClipPlayer();
    player_.play(c);
    playing_ = true;
}

bool Animation::is_playing(const std::string& clip) const {
    // stop() takes the clip away but leaves playing_ set, so both are tested.
    if (!playing_ || !player_.clip()) return false;
    return clip.empty() || player_.clip()->name == clip;
}

void Animation::on_enable() {
    if (!play_automatically.empty()) play(play_automatically);
}

void Animation::on_update() {
    FramePhases::Scope animation(FramePhase::animation);
    if (playing_ && player_.advance(*this, delta_time())) playing_ = false;
}

VELKARO_COMPONENT(Animator);
VELKARO_COMPONENT(Animation);

}  // namespace velkaro
