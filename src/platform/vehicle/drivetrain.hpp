// A car's engine and gearbox as last rebuilt from its tuning: the pull at the
// wheels in every gear over the engine's speed range. Cars rebuild it on their
// reduced schedule, so tuning changes to the engine reach the road only then.
#pragma once
#include <vector>

#include "platform/vehicle/car_tuning.hpp"

namespace velkaro {

class Drivetrain {
public:
    explicit Drivetrain(const CarTuning& tuning);

    int forward_gears() const { return static_cast<int>(wheel_force_curves_.size()) - 1; }
    // Engine speed when the wheels roll at a road speed (m/s) in a gear
    // (-1 reverse, 1 and up forward).
    float rpm_at(int gear, float road_speed) const;
    // Full-throttle pull at the wheels, in newtons, in a gear at an engine speed.
    float wheel_force(int gear, float rpm) const;

    float idle_rpm() const { return idle_rpm_; }
    float max_rpm() const { return max_rpm_; }
    float shift_up_rpm() const { return shift_up_rpm_; }
    float shift_down_rpm() const { return shift_down_rpm_; }
    float clutch_seconds() const { return clutch_seconds_; }
    float turbo_boost() const { return turbo_boost_; }
    bool rev_limiter() const { return rev_limiter_; }

private:
    int slot(int gear) const;

    // Slot 0 is reverse, slot g is forward gear g; points are rpm → newtons.
    std::vector<std::vector<TorquePoint>> wheel_force_curves_;
    std::vector<float> rpm_per_road_speed_;
    float idle_rpm_, max_rpm_, shift_up_rpm_, shift_down_rpm_, clutch_seconds_, turbo_boost_;
    bool rev_limiter_;
};

}  // namespace velkaro
