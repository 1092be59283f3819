// The standings of one race, without the scene: each car's progress in
// waypoints and its laps, the lap rule, and the order of the field. Car 0
// is the player's car; computer cars are 1, 2, 3 … in grid order.
#pragma once
#include <vector>

namespace velkaro {

class RaceStandings {
public:
    // A new race of `cars` cars on a circuit whose last waypoint is `last_waypoint`;
    // the field stands in grid order (car numbers) until the first report.
    void start(int cars, int last_waypoint);
    int cars() const { return static_cast<int>(progress_.size()); }
    bool counts(int car) const { return car >= 0 && car < cars(); }

    // `car` entered waypoint `waypoint`. True when that completed a lap: the
    // previous waypoint it passed was the circuit's last.
    bool pass(int car, int waypoint);
    // Takes laps and progress written from outside (one entry per car), the
    // order following as if the cars had got there one by one.
    void adopt(const std::vector<int>& laps, const std::vector<int>& progress);

    int laps(int car) const { return counts(car) ? laps_[car] : 0; }
    int progress(int car) const { return counts(car) ? progress_[car] : 0; }
    const std::vector<int>& all_laps() const { return laps_; }
    const std::vector<int>& all_progress() const { return progress_; }
    // The progress values from largest to smallest.
    std::vector<int> sorted_progress() const;

    // Car numbers from first place to last, each car once. Cars level on
    // progress stay in the order they got there.
    const std::vector<int>& order() const { return order_; }
    int place_of(int car) const;

    // How many waypoints `car` is ahead of the player (negative: behind).
    int lead_over_player(int car) const { return progress(car) - progress(0); }

    // Waypoints of a lap: progress = waypoint + laps × waypoints_per_lap.
    int waypoints_per_lap() const { return last_waypoint_; }

private:
    void reorder();

    int last_waypoint_ = 0;
    std::vector<int> laps_;
    std::vector<int> progress_;
    std::vector<int> order_;
};

}  // namespace velkaro
