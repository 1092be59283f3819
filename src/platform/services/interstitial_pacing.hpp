// How often our mediation lets a full-screen interstitial through, as ad
// networks pace them: none in a player's first minutes of play, then at most
// one per gap. The game keeps asking at every pause and every end; the
// pacing answers which of those asks are served. Times are real seconds of
// the run.
#pragma once
#include <optional>
#include <string>

namespace velkaro {

class InterstitialPacing {
public:
    InterstitialPacing() = default;  // no pacing: every ask is served
    InterstitialPacing(float first_play_seconds, float gap_seconds);

    // The service has started at `now`: the first minutes count from here.
    void start(double now);
    // Why an interstitial asked for at `now` is held back, or nothing when it may show.
    std::optional<std::string> held_back(double now) const;
    void shown(double now);

    float first_play_seconds() const { return first_play_seconds_; }
    float gap_seconds() const { return gap_seconds_; }

private:
    float first_play_seconds_ = 0.f;
    float gap_seconds_ = 0.f;
    double started_at_ = 0.0;
    std::optional<double> last_shown_;
};

}  // namespace velkaro
