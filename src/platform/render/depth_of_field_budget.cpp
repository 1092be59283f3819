/*
 * Adds up frame times in note_frame until a span is full, when judge weighs the misses and empties
 * the counts. A bad verdict latches in gave_up_, which allows reads under the automatic choice
 * until restart clears it.
 */
#include "platform/render/depth_of_field_budget.hpp"

#include <string>

#include "platform/log.hpp"

namespace velkaro::render {
namespace {

constexpr int settling_frames = 30;
constexpr double judged_span_seconds = 2.0;
constexpr int missed_one_in = 20;
// A frame held to the display's refresh comes in a hair either side of its budget.
constexpr double budget_slack = 1.05;

}  // namespace

DepthOfFieldChoice depth_of_field_choice(const std::string& setting) {
    if (setting == "on") return DepthOfFieldChoice::on;
    if (setting == "off") return DepthOfFieldChoice::off;
    return DepthOfFieldChoice::automatic;
}

// Leaves choice_ alone, so a forced setting carries over.
void DepthOfFieldBudget::restart() {
    gave_up_ = false;
    settling_frames_ = 0;
    frames_ = missed_ = 0;
    judged_seconds_ = 0;
}

bool DepthOfFieldBudget::allows() const {
    switch (choice_) {
        case DepthOfFieldChoice::on: return true;
        case DepthOfFieldChoice::off: return false;
        case DepthOfFieldChoice::automatic: return !gave_up_;
    }
    return true;
}

void DepthOfFieldBudget::note_frame(double seconds, double budget_seconds) {
    // A forced choice counts nothing, not even settling frames, so a later switch to automatic
    // resumes where counting stopped.
    if (gave_up_ || choice_ != DepthOfFieldChoice::automatic) return;
    if (settling_frames_ < settling_frames) {
        ++settling_frames_;
        return;
    }
    ++frames_;
    if (seconds > budget_seconds * budget_slack) ++missed_;
    judged_seconds_ += seconds;
    if (judged_seconds_ >= judged_span_seconds) judge();
}

void DepthOfFieldBudget::judge() {
    // Multiplied out to stay in whole numbers: of 120 frames, 6 missed gives 120 and passes, 7
    // gives 140 and fails.
    if (missed_ * missed_one_in > frames_) {
        gave_up_ = true;
        log_line("depth of field off for this scene: " + std::to_string(missed_) + " of " + std::to_string(frames_) +
                 " frames over budget");
    }
    // Emptied after either verdict, so earlier good frames cannot dilute later misses.
    frames_ = missed_ = 0;
    judged_seconds_ = 0;
}

}  // namespace velkaro::render
