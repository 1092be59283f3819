/*
 * Turns a tuning's engine curve into pull at the wheels, worked out once in the constructor for
 * reverse and each forward gear. Later queries only pick a gear's slot and read its curves,
 * without consulting the tuning again.
 */
#include "platform/vehicle/drivetrain.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velkaro {
namespace {

// Share of the engine's torque that reaches the tyres.
constexpr float driveline_efficiency = 0.9f;

}  // namespace

Drivetrain::Drivetrain(const CarTuning& t)
    : idle_rpm_(t.idle_rpm),
      max_rpm_(t.max_rpm),
      shift_up_rpm_(t.shift_up_rpm),
      shift_down_rpm_(t.shift_down_rpm),
      clutch_seconds_(t.clutch_seconds),
      turbo_boost_(t.turbo_boost),
      rev_limiter_(t.rev_limiter) {
    std::vector<float> ratios{t.reverse_ratio};
    ratios.insert(ratios.end(), t.gear_ratios.begin(), t.gear_ratios.end());
    for (float ratio : ratios) {
        const float overall = ratio * t.final_drive;
        std::vector<TorquePoint> curve;
        for (const TorquePoint& p : t.torque_curve)
            curve.push_back({p.rpm, p.torque_nm * overall * driveline_efficiency / t.wheel_radius});
        wheel_force_curves_.push_back(std::move(curve));
        // Radians per second become rpm here: ratio 3.5, final drive 4 and a 0.32 m wheel give
        // about 418 rpm per m/s.
        rpm_per_road_speed_.push_back(overall / t.wheel_radius * 60.f / (2.f * std::numbers::pi_v<float>));
    }
}

// Gear 0 counts as first, and gears above the top one use the top one.
int Drivetrain::slot(int gear) const { return gear < 0 ? 0 : std::clamp(gear, 1, forward_gears()); }

float Drivetrain::rpm_at(int gear, float road_speed) const {
    return std::abs(road_speed) * rpm_per_road_speed_[slot(gear)];
}

float Drivetrain::wheel_force(int gear, float rpm) const { return curve_at(wheel_force_curves_[slot(gear)], rpm); }

}  // namespace velkaro
