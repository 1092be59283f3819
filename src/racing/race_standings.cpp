/*
 * Keeps laps, progress and order as three vectors of one length, with order_ holding each car
 * number once. start() sizes them and must come before pass(), which rejects unknown cars; pass()
 * and adopt() change the numbers and then sort the order again.
 */
#include "racing/race_standings.hpp"

#include <algorithm>
#include <functional>
#include <numeric>

namespace velkaro {

void RaceStandings::start(int cars, int last_waypoint) {
    const auto n = static_cast<size_t>(std::max(cars, 0));
    last_waypoint_ = last_waypoint;
    laps_.assign(n, 0);
    progress_.assign(n, 0);
    order_.resize(n);
    std::iota(order_.begin(), order_.end(), 0);
}

bool RaceStandings::pass(int car, int waypoint) {
    if (!counts(car)) return false;
    const auto c = static_cast<size_t>(car);
    // With last waypoint 10, a car on 0 laps that last passed waypoint 10 has progress 10 = 10 ×
    // (0 + 1), so its next report completes the lap.
    const bool lap_done = progress_[c] == last_waypoint_ * (laps_[c] + 1);
    if (lap_done) ++laps_[c];
    // Uses the lap count just raised: waypoint 1 then gives 11, not 1.
    progress_[c] = waypoint + laps_[c] * last_waypoint_;
    reorder();
    return lap_done;
}

void RaceStandings::adopt(const std::vector<int>& laps, const std::vector<int>& progress) {
    if (laps == laps_ && progress == progress_) return;
    // A changed number of cars drops the old order and starts again from grid order.
    if (progress.size() != progress_.size()) start(static_cast<int>(progress.size()), last_waypoint_);
    progress_ = progress;
    laps_ = laps;
    // Cars without a lap entry get 0 laps, and surplus entries are dropped.
    laps_.resize(progress_.size(), 0);
    reorder();
}

// A stable sort on the previous order: a car that only draws level with
// the one ahead does not pass it.
void RaceStandings::reorder() {
    std::stable_sort(order_.begin(), order_.end(), [this](int a, int b) {
        return progress_[static_cast<size_t>(a)] > progress_[static_cast<size_t>(b)];
    });
}

std::vector<int> RaceStandings::sorted_progress() const {
    std::vector<int> sorted = progress_;
    std::sort(sorted.begin(), sorted.end(), std::greater<>());
    return sorted;
}

// Places count from 0; an unknown car gives -1.
int RaceStandings::place_of(int car) const {
    const auto found = std::find(order_.begin(), order_.end(), car);
    return found == order_.end() ? -1 : static_cast<int>(found - order_.begin());
}

}  // namespace velkaro
