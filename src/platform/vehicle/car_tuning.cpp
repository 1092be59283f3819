/*
 * Supplies a car's tuning and judges whether it can be driven. preset copies the tuning out of a
 * loaded car file, or falls back to the defaults. problem walks the fields from body to forces and
 * returns the first fault it meets, so a tuning with several faults shows them one at a time.
 * curve_at reads the torque curve and relies on the rising rpms that problem demands.
 */
#include "platform/vehicle/car_tuning.hpp"

#include <cmath>

#include "platform/vehicle/car_file.hpp"

namespace velkaro {

CarTuning CarTuning::preset(const std::string& file_name) {
    if (const CarFile* car = car_file(file_name)) return car->tuning;
    CarTuning fallback;
    // The other fields keep their defaults, so the caller gets a drivable car under the name it
    // asked for.
    fallback.name = file_name;
    return fallback;
}

namespace {

bool positive(float v) { return std::isfinite(v) && v > 0; }
bool share(float v) { return std::isfinite(v) && v >= 0 && v <= 1; }

}  // namespace

std::optional<std::string> CarTuning::problem() const {
    if (!positive(mass_kg)) return "mass must be above 0";
    if (!positive(half_extents.x) || !positive(half_extents.y) || !positive(half_extents.z))
        return "body size must be above 0";
    if (!positive(wheel_radius) || !positive(suspension_rest_length) || !positive(suspension_stiffness))
        return "wheel radius, spring length and stiffness must be above 0";
    // Written as a negated comparison so that NaN, which compares false with everything, is
    // refused as well. The rpm and gear checks below use the same form.
    if (!(front_axle_z > rear_axle_z)) return "front axle must be ahead of the rear axle";
    if (!std::isfinite(wheel_mount_y)) return "wheel mount height must be a number";
    if (!positive(half_track)) return "track must be above 0";
    if (torque_curve.size() < 2) return "torque curve needs at least two points";
    for (size_t i = 0; i < torque_curve.size(); ++i) {
        if (!std::isfinite(torque_curve[i].torque_nm) || torque_curve[i].torque_nm < 0)
            return "torque curve has a negative torque";
        // Strictly rising, because curve_at divides by the rpm difference of neighbouring points;
        // two equal rpms would make that 0.
        if (i > 0 && !(torque_curve[i].rpm > torque_curve[i - 1].rpm))
            return "torque curve rpms must rise";
    }
    if (!positive(idle_rpm) || !(max_rpm > idle_rpm)) return "max rpm must be above idle rpm";
    if (!(shift_up_rpm > shift_down_rpm) || !(shift_up_rpm <= max_rpm))
        return "shift-up rpm must lie between shift-down rpm and max rpm";
    if (gear_ratios.empty()) return "gearbox needs at least one forward gear";
    for (size_t i = 0; i < gear_ratios.size(); ++i) {
        if (!positive(gear_ratios[i])) return "gear ratios must be above 0";
        if (i > 0 && !(gear_ratios[i] < gear_ratios[i - 1])) return "gear ratios must fall gear by gear";
    }
    if (!positive(reverse_ratio) || !positive(final_drive)) return "reverse ratio and final drive must be above 0";
    if (!std::isfinite(clutch_seconds) || clutch_seconds < 0) return "clutch time must not be negative";
    if (!positive(max_speed_kmh) || !positive(max_reverse_kmh)) return "max speeds must be above 0";
    if (!positive(front_grip) || !positive(rear_grip)) return "grip must be above 0";
    if (!share(roll_influence) || !share(drift_rear_grip) || !share(traction_control) ||
        !share(stability_control))
        return "roll influence, drift grip and driving aids must lie in 0..1";
    if (!positive(steer_rate_degrees) || !(steer_degrees > 0 && steer_degrees < 80))
        return "steer angle must lie between 0 and 80 degrees";
    // Zero passes here, unlike in the checks above, so a car may go without turbo, nitro or drag.
    for (float v : {suspension_travel, damping_compression, damping_relaxation, turbo_boost,
                    anti_roll_stiffness, drift_slip_degrees, drag_coefficient, rolling_resistance,
                    steer_degrees_at_speed, steer_speed_kmh, nitro_force, nitro_drain_per_second,
                    brake_force, handbrake_force})
        if (!std::isfinite(v) || v < 0) return "forces, rates and lengths must not be negative";
    return std::nullopt;
}

float curve_at(const std::vector<TorquePoint>& curve, float rpm) {
    if (curve.empty()) return 0;
    if (rpm <= curve.front().rpm) return curve.front().torque_nm;
    for (size_t i = 1; i < curve.size(); ++i) {
        const TorquePoint& a = curve[i - 1];
        const TorquePoint& b = curve[i];
        // The first point at or above rpm ends the right segment, since earlier ones were passed
        // over. With the default curve, 3250 rpm lies halfway from 2500 to 4000, giving 140 + 12 *
        // 750 / 1500 = 146 Nm.
        if (rpm <= b.rpm) return a.torque_nm + (b.torque_nm - a.torque_nm) * (rpm - a.rpm) / (b.rpm - a.rpm);
    }
    return curve.back().torque_nm;
}

}  // namespace velkaro
