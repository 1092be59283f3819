#include "platform/vehicle/car_tuning.hpp"

#include <cmath>

namespace velkaro {

CarTuning CarTuning::hatchback() {
    CarTuning t;
    t.name = "hatchback";
    t.torque_curve = {{1000, 110}, {2500, 140}, {4000, 152}, {5500, 142}, {6800, 118}};
    t.gear_ratios = {3.5f, 2.1f, 1.45f, 1.1f, 0.87f};
    return t;
}

CarTuning CarTuning::muscle() {
    CarTuning t;
    t.name = "muscle";
    t.mass_kg = 1600;
    t.half_extents = {0.95f, 0.6f, 2.4f};
    t.front_axle_z = 1.5f;
    t.rear_axle_z = -1.45f;
    t.half_track = 0.82f;
    t.wheel_radius = 0.34f;
    t.suspension_stiffness = 32;
    t.damping_compression = 3.4f;
    t.damping_relaxation = 5.6f;
    t.front_grip = 1.3f;
    t.rear_grip = 1.2f;
    t.roll_influence = 0.16f;
    t.torque_curve = {{1000, 360}, {3000, 480}, {4500, 500}, {5500, 455}, {6200, 400}};
    t.idle_rpm = 800;
    t.max_rpm = 6200;
    t.gear_ratios = {2.9f, 1.9f, 1.35f, 1.0f, 0.8f};
    t.final_drive = 3.4f;
    t.shift_up_rpm = 5800;
    t.shift_down_rpm = 2600;
    t.clutch_seconds = 0.3f;
    t.driven = DrivenWheels::rear;
    t.anti_roll_stiffness = 5000;
    t.drift_rear_grip = 0.45f;
    t.drift_slip_degrees = 8;
    t.drag_coefficient = 0.6f;
    t.steer_degrees = 32;
    t.steer_degrees_at_speed = 7;
    t.steer_speed_kmh = 180;
    t.traction_control = 0.3f;
    t.stability_control = 0.2f;
    t.max_speed_kmh = 250;
    t.nitro_force = 6000;
    t.brake_force = 20000;
    t.handbrake_force = 12000;
    return t;
}

CarTuning CarTuning::sports() {
    CarTuning t;
    t.name = "sports";
    t.mass_kg = 1400;
    t.half_extents = {0.95f, 0.5f, 2.25f};
    t.front_axle_z = 1.35f;
    t.rear_axle_z = -1.35f;
    t.half_track = 0.84f;
    t.wheel_mount_y = -0.2f;
    t.wheel_radius = 0.33f;
    t.suspension_rest_length = 0.25f;
    t.suspension_travel = 0.15f;
    t.suspension_stiffness = 60;
    t.damping_compression = 4.6f;
    t.damping_relaxation = 7.7f;
    t.front_grip = 1.5f;
    t.rear_grip = 1.5f;
    t.roll_influence = 0.06f;
    t.torque_curve = {{1500, 300}, {3000, 420}, {5000, 450}, {7000, 420}, {8200, 360}};
    t.idle_rpm = 1000;
    t.max_rpm = 8200;
    t.turbo_boost = 0.35f;
    t.gear_ratios = {3.2f, 2.2f, 1.65f, 1.3f, 1.05f, 0.85f};
    t.final_drive = 3.3f;
    t.shift_up_rpm = 7700;
    t.shift_down_rpm = 3800;
    t.clutch_seconds = 0.15f;
    t.driven = DrivenWheels::all;
    t.anti_roll_stiffness = 14000;
    t.drift_rear_grip = 0.7f;
    t.drift_slip_degrees = 14;
    t.drag_coefficient = 0.42f;
    t.steer_degrees = 34;
    t.steer_degrees_at_speed = 5;
    t.steer_speed_kmh = 220;
    t.steer_rate_degrees = 240;
    t.traction_control = 0.9f;
    t.stability_control = 0.7f;
    t.max_speed_kmh = 350;
    t.nitro_force = 7000;
    t.brake_force = 24000;
    t.handbrake_force = 11000;
    return t;
}

CarTuning CarTuning::truck() {
    CarTuning t;
    t.name = "truck";
    t.mass_kg = 3000;
    t.half_extents = {1.1f, 0.9f, 2.9f};
    t.front_axle_z = 1.9f;
    t.rear_axle_z = -1.8f;
    t.half_track = 0.95f;
    t.wheel_mount_y = -0.45f;
    t.wheel_radius = 0.45f;
    t.suspension_rest_length = 0.4f;
    t.suspension_travel = 0.3f;
    t.suspension_stiffness = 26;
    t.damping_compression = 3.1f;
    t.damping_relaxation = 5.1f;
    t.front_grip = 1.1f;
    t.rear_grip = 1.1f;
    t.roll_influence = 0.25f;
    t.torque_curve = {{800, 600}, {1500, 820}, {2500, 760}, {3400, 600}};
    t.idle_rpm = 700;
    t.max_rpm = 3400;
    t.gear_ratios = {5.0f, 3.0f, 1.9f, 1.35f, 1.0f};
    t.final_drive = 4.3f;
    t.shift_up_rpm = 3100;
    t.shift_down_rpm = 1400;
    t.clutch_seconds = 0.45f;
    t.driven = DrivenWheels::rear;
    t.anti_roll_stiffness = 20000;
    t.drift_rear_grip = 0.8f;
    t.drag_coefficient = 2.2f;
    t.rolling_resistance = 500;
    t.steer_degrees = 30;
    t.steer_degrees_at_speed = 10;
    t.steer_speed_kmh = 110;
    t.steer_rate_degrees = 120;
    t.traction_control = 0.8f;
    t.stability_control = 0;
    t.max_speed_kmh = 130;
    t.max_reverse_kmh = 25;
    t.nitro_force = 8000;
    t.nitro_drain_per_second = 15;
    t.brake_force = 36000;
    t.handbrake_force = 20000;
    return t;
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
    if (!(front_axle_z > rear_axle_z)) return "front axle must be ahead of the rear axle";
    if (!std::isfinite(wheel_mount_y)) return "wheel mount height must be a number";
    if (!positive(half_track)) return "track must be above 0";
    if (torque_curve.size() < 2) return "torque curve needs at least two points";
    for (size_t i = 0; i < torque_curve.size(); ++i) {
        if (!std::isfinite(torque_curve[i].torque_nm) || torque_curve[i].torque_nm < 0)
            return "torque curve has a negative torque";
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
        if (rpm <= b.rpm) return a.torque_nm + (b.torque_nm - a.torque_nm) * (rpm - a.rpm) / (b.rpm - a.rpm);
    }
    return curve.back().torque_nm;
}

}  // namespace velkaro
