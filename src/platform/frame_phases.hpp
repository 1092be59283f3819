// Where a frame's time goes, phase by phase, averaged over the frames of the
// last whole second, in the manner of a classic engine's frame statistics:
// the engine and the window say which phase they are in, and a phase entered
// inside another (an animator among the updates) pauses the one around it.
// What no phase claims (reading input, loading) is "other".
#pragma once
#include <array>
#include <chrono>
#include <string>
#include <vector>

namespace velkaro {

enum class FramePhase { scripts, physics, animation, drawing_3d, drawing_interface, waiting, other };
constexpr int frame_phase_count = 7;
const char* frame_phase_name(FramePhase phase);

class FramePhases {
public:
    using Clock = std::chrono::steady_clock;

    // Time counts towards `phase` from here to the end of the scope, then
    // towards the phase that was running before.
    class Scope {
    public:
        explicit Scope(FramePhase phase);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        FramePhase outer_;
    };

    struct Second {
        std::array<double, frame_phase_count> ms{};  // per frame, by phase
        double frame_ms = 0;                         // a whole frame
        int frames = 0;                              // 0 until a second has passed
    };

    // The run starts now: the first frame's end tells how long it took to come.
    void mark_start();
    // Closes a frame; once a second of frames is in, it becomes last_second().
    void end_frame();
    const Second& last_second() const { return last_second_; }
    // Seconds from mark_start to the end of the first frame; 0 before it.
    double first_frame_seconds() const { return first_frame_seconds_; }
    // One line a phase and a line for the whole frame, as the console prints them.
    std::vector<std::string> report() const;

    // The development overlay that shows report() over the game.
    bool overlay_shown() const { return overlay_shown_; }
    void show_overlay(bool shown) { overlay_shown_ = shown; }

private:
    void enter(FramePhase phase);

    FramePhase current_ = FramePhase::other;
    Clock::time_point since_ = Clock::now();
    Clock::time_point second_began_ = since_;
    Clock::time_point started_ = since_;
    std::array<Clock::duration, frame_phase_count> spent_{};
    int frames_ = 0;
    bool first_frame_seen_ = false;
    double first_frame_seconds_ = 0;
    Second last_second_;
    bool overlay_shown_ = false;
};

// The frame phases of this run.
FramePhases& frame_phases();

}  // namespace velkaro
