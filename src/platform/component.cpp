/*
 * Switches a component on and off, runs its named sequences and queues its delayed calls.
 * start_sequence runs a sequence to its first wait, schedule notes when it may go on, and the
 * engine calls resume_sequences each frame for components listed in with_sequences_. Delayed calls
 * sit in one list owned by the engine and are matched by component and operation name. Stopping
 * and cancelling set a flag first, because either list may be being walked at that moment.
 */
#include "platform/component.hpp"

#include <algorithm>

#include "platform/engine.hpp"
#include "platform/log.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

Component::~Component() = default;

const TypeInfo& Component::type() const {
    static const TypeInfo undescribed = [] {
        TypeInfo t;
        t.name = "(undescribed)";
        return t;
    }();
    return type_ ? *type_ : undescribed;
}

void Component::set_enabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    if (object_ && object_->attached() && object_->active_in_hierarchy())
        Engine::current().on_component_enabled(*this, enabled);
}

// live_ is tested first, so object_ is not touched for a component that was never woken.
bool Component::active_and_enabled() const { return live_ && object_->active_in_hierarchy(); }

void Component::start_sequence(const std::string& name, Sequence sequence) {
    if (!sequence.valid()) return;
    if (!object_ || !object_->active_in_hierarchy()) {
        log_line("sequence \"" + name + "\" not started: " + (object_ ? object_->path() : type().name) +
                 " is inactive");
        return;
    }
    // Held by pointer, so `s` stays valid when the resumed sequence starts others and the vector
    // grows.
    auto running = std::make_unique<RunningSequence>();
    running->name = name;
    running->sequence = std::move(sequence);
    RunningSequence* s = running.get();
    sequences_.push_back(std::move(running));
    if (!listed_for_sequences_) {
        listed_for_sequences_ = true;
        Engine::current().with_sequences_.push_back(this);
    }
    // Like any routine, it runs at once up to its first wait; it may stop
    // itself meanwhile, so it is only dropped once it has come back.
    const bool was_resuming = resuming_;
    // The old value is put back because this may run inside resume_sequences, whose walk by index
    // must not lose entries halfway.
    resuming_ = true;
    s->sequence.resume();
    resuming_ = was_resuming;
    if (s->sequence.done()) s->stopped = true;
    else if (!s->stopped) schedule(*s);
    if (!resuming_) drop_stopped_sequences();
}

void Component::schedule(RunningSequence& s) {
    const GameTime& t = Engine::current().time();
    const SequenceWait& w = s.sequence.wait();
    // Every wait lasts at least until the next frame, even one of zero seconds.
    s.wake_frame = t.frame + 1;
    if (w.kind == SequenceWait::GameSeconds) s.wake_time = t.time + w.seconds;
    if (w.kind == SequenceWait::RealSeconds) s.wake_time = t.real_time + w.seconds;
}

void Component::stop_sequence(const std::string& name) {
    for (auto& s : sequences_)
        if (s->name == name) s->stopped = true;
    if (!resuming_) drop_stopped_sequences();
}

void Component::stop_all_sequences() {
    for (auto& s : sequences_) s->stopped = true;
    if (!resuming_) drop_stopped_sequences();
}

bool Component::sequence_running(const std::string& name) const {
    return std::any_of(sequences_.begin(), sequences_.end(), [&](auto& s) { return s->name == name && !s->stopped; });
}

void Component::resume_sequences() {
    const GameTime& t = Engine::current().time();
    // Time is a sum of frame deltas and can land a hair short of the wake time; without the margin
    // the wait would last one frame more.
    constexpr double epsilon = 1e-6;
    resuming_ = true;
    // A sequence started during this walk is appended and reached, but its wake_frame is the next
    // frame, so it is not resumed twice in this one.
    for (size_t i = 0; i < sequences_.size(); ++i) {
        RunningSequence* s = sequences_[i].get();
        if (s->stopped || t.frame < s->wake_frame) continue;
        const SequenceWait& w = s->sequence.wait();
        if (w.kind == SequenceWait::GameSeconds && t.time + epsilon < s->wake_time) continue;
        if (w.kind == SequenceWait::RealSeconds && t.real_time + epsilon < s->wake_time) continue;
        s->sequence.resume();
        if (s->sequence.done()) s->stopped = true;
        else schedule(*s);
    }
    resuming_ = false;
    drop_stopped_sequences();
}

void Component::drop_stopped_sequences() {
    std::erase_if(sequences_, [](auto& s) { return s->stopped; });
}

void Component::invoke(const std::string& operation, float delay) {
    Engine& e = Engine::current();
    // The interval of -1 marks a single call; run_delayed_calls repeats anything from zero up.
    e.delayed_.push_back({this, operation, e.time().time + delay, -1.f, false});
}

void Component::invoke_repeating(const std::string& operation, float delay, float interval) {
    Engine& e = Engine::current();
    // Clamped so that a negative interval cannot turn into the mark for a single call.
    e.delayed_.push_back({this, operation, e.time().time + delay, std::max(interval, 0.f), false});
}

void Component::cancel_invoke(const std::string& operation) {
    for (auto& d : Engine::current().delayed_)
        if (d.target.get() == this && d.operation == operation) d.cancelled = true;
}

void Component::cancel_all_invokes() {
    for (auto& d : Engine::current().delayed_)
        if (d.target.get() == this) d.cancelled = true;
}

bool Component::is_invoking(const std::string& operation) const {
    for (auto& d : Engine::current().delayed_)
        if (d.target.get() == this && d.operation == operation && !d.cancelled) return true;
    return false;
}

bool Component::call(const std::string& operation, const Value& argument) {
    const OperationInfo* op = type().find_operation(operation);
    if (!op) return false;
    op->call(*this, argument);
    return true;
}

}  // namespace velkaro
