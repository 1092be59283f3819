/*
 * Answers from two waits, one counted from start() and one from the last shown(), tested in that
 * order against a `now` the caller passes in, so all three must read the same clock.
 */
#include "platform/services/interstitial_pacing.hpp"

#include <algorithm>
#include <cmath>

namespace velkaro {

InterstitialPacing::InterstitialPacing(float first_play_seconds, float gap_seconds)
    : first_play_seconds_(std::max(first_play_seconds, 0.f)), gap_seconds_(std::max(gap_seconds, 0.f)) {}

void InterstitialPacing::start(double now) { started_at_ = now; }

std::optional<std::string> InterstitialPacing::held_back(double now) const {
    // Rounded up: 0.2 s left reads "1 s", not "0 s".
    const auto seconds = [](double s) { return std::to_string(int(std::ceil(s))) + " s"; };
    if (now - started_at_ < first_play_seconds_)
        return "held back: first minutes of play (" + seconds(first_play_seconds_ - (now - started_at_)) + " to go)";
    if (last_shown_ && now - *last_shown_ < gap_seconds_)
        return "held back: one a " + seconds(gap_seconds_) + " (" + seconds(gap_seconds_ - (now - *last_shown_)) +
               " to go)";
    return std::nullopt;
}

void InterstitialPacing::shown(double now) { last_shown_ = now; }

}  // namespace velkaro
