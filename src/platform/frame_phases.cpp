/*
 * Charges each stretch of steady-clock time to a single current phase, so nested work is not
 * counted twice and the phases add up to the whole frame. A scope switches phase through enter(),
 * which first settles the time since the last switch, and its destructor switches back, so scopes
 * must end in reverse order of creation. end_frame() turns the totals into per-frame averages once
 * the window has filled, and report() formats the latest ones. The shared object takes no lock, so
 * keep its callers on one thread.
 */
#include "platform/frame_phases.hpp"

#include <cstdio>

namespace velkaro {
namespace {

constexpr auto averaging_window = std::chrono::seconds(1);

double milliseconds(FramePhases::Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

}  // namespace

const char* frame_phase_name(FramePhase phase) {
    switch (phase) {
        case FramePhase::scripts: return "scripts";
        case FramePhase::physics: return "physics";
        case FramePhase::animation: return "animation";
        case FramePhase::drawing_3d: return "3d drawing";
        case FramePhase::drawing_interface: return "interface drawing";
        case FramePhase::waiting: return "waiting";
        case FramePhase::other: return "other";
    }
    return "other";
}

FramePhases& frame_phases() {
    static FramePhases phases;
    return phases;
}

FramePhases::Scope::Scope(FramePhase phase) : outer_(frame_phases().current_) { frame_phases().enter(phase); }

FramePhases::Scope::~Scope() { frame_phases().enter(outer_); }

void FramePhases::enter(FramePhase phase) {
    const Clock::time_point now = Clock::now();
    spent_[static_cast<int>(current_)] += now - since_;
    since_ = now;
    current_ = phase;
}

void FramePhases::mark_start() {
    started_ = Clock::now();
    first_frame_seen_ = false;
    first_frame_seconds_ = 0;
}

void FramePhases::end_frame() {
    // Entering the current phase again settles its time up to now and leaves since_ as the end of
    // this frame.
    enter(current_);
    ++frames_;
    if (!first_frame_seen_) {
        first_frame_seen_ = true;
        first_frame_seconds_ = std::chrono::duration<double>(since_ - started_).count();
    }
    const Clock::duration window = since_ - second_began_;
    if (window < averaging_window) return;
    Second second;
    second.frames = frames_;
    // Dividing by frames_ works because this frame is already counted. A window of 1.2 s with 60
    // frames gives 20 ms.
    second.frame_ms = milliseconds(window) / frames_;
    for (int i = 0; i < frame_phase_count; ++i) second.ms[i] = milliseconds(spent_[i]) / frames_;
    last_second_ = second;
    spent_ = {};
    frames_ = 0;
    second_began_ = since_;
}

std::vector<std::string> FramePhases::report() const {
    if (last_second_.frames == 0) return {"frame: no whole second measured yet"};
    std::vector<std::string> lines;
    char line[96];
    for (int i = 0; i < frame_phase_count; ++i) {
        std::snprintf(line, sizeof line, "%-18s %7.2f ms", frame_phase_name(FramePhase(i)), last_second_.ms[i]);
        lines.push_back(line);
    }
    std::snprintf(line, sizeof line, "%-18s %7.2f ms (%d frames in the last second)", "frame", last_second_.frame_ms,
                  last_second_.frames);
    lines.push_back(line);
    return lines;
}

}  // namespace velkaro
