// Everything that makes one car drive the way it does: body, wheels,
// suspension, engine, gearbox, grip and driving aids. Units are metres,
// kilograms, newtons, seconds; speeds in km/h, engine speeds in rpm.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/math.hpp"

namespace velkaro {

// One point of the engine's torque curve at full throttle.
struct TorquePoint {
    float rpm = 0;
    float torque_nm = 0;
};

// A value read off a curve of points with rising rpm, straight between the
// points and flat beyond the ends; 0 for an empty curve.
float curve_at(const std::vector<TorquePoint>& curve, float rpm);

enum class DrivenWheels { front, rear, all };

struct CarTuning {
    std::string name;

    // Body, as chassis_body builds it: a box centred on the centre of mass.
    float mass_kg = 1200;
    Vec3 half_extents{0.85f, 0.55f, 2.0f};

    // Wheels, relative to the centre of mass (+z forward, +x right).
    float front_axle_z = 1.3f;
    float rear_axle_z = -1.3f;
    float half_track = 0.78f;
    float wheel_mount_y = -0.25f;  // where the springs meet the body
    float wheel_radius = 0.32f;

    // Springs and dampers; stiffness and damping are per kilogram of car.
    float suspension_rest_length = 0.3f;
    float suspension_travel = 0.2f;
    float suspension_stiffness = 40;
    float damping_compression = 3.8f;
    float damping_relaxation = 6.3f;

    // Tyres: peak grip as a friction coefficient, and how much of the
    // cornering force rolls the body (0 none, 1 all of it).
    float front_grip = 1.3f;
    float rear_grip = 1.3f;
    float roll_influence = 0.1f;

    // Engine.
    std::vector<TorquePoint> torque_curve{{1000, 110}, {2500, 140}, {4000, 152}, {5500, 142}, {6800, 118}};
    float idle_rpm = 900;
    float max_rpm = 6800;  // the rev limiter cuts fuel here
    bool rev_limiter = true;
    float turbo_boost = 0;  // extra torque at full boost, as a fraction

    // Gearbox: forward ratios from first gear up.
    std::vector<float> gear_ratios{3.5f, 2.1f, 1.45f, 1.1f, 0.87f};
    float reverse_ratio = 3.2f;
    float final_drive = 4.0f;
    float shift_up_rpm = 6200;
    float shift_down_rpm = 2800;
    float clutch_seconds = 0.25f;  // drive is cut while a gear changes
    DrivenWheels driven = DrivenWheels::front;

    // Chassis.
    float anti_roll_stiffness = 8000;  // newtons per metre of spring difference
    float drift_rear_grip = 0.6f;      // rear grip share while the tail slides
    float drift_slip_degrees = 12;     // slip of the rear axle at which the tail counts as sliding
    float drag_coefficient = 0.5f;     // air drag in newtons per (m/s)²
    float rolling_resistance = 150;    // newtons

    // Steering.
    float steer_degrees = 35;          // wheel angle at full lock, standing
    float steer_degrees_at_speed = 8;  // at and above steer_speed_kmh
    float steer_speed_kmh = 160;
    float steer_rate_degrees = 180;  // how fast the wheels turn, per second

    // Driving aids, each with a strength from 0 (off) to 1.
    float traction_control = 0.8f;
    float stability_control = 0.5f;

    float max_speed_kmh = 180;
    float max_reverse_kmh = 40;

    // Nitro: extra push while in use, and how fast the 0–100 tank empties.
    float nitro_force = 4000;
    float nitro_drain_per_second = 20;

    float brake_force = 14000;     // all four wheels together
    float handbrake_force = 9000;  // rear wheels only

    // A car of data/cars/ by file name ("hatchback", "muscle", "sports",
    // "truck", "vehicle_3" ...); a file that cannot be read leaves the
    // defaults above (a forgiving front-driven hatchback), with a log line.
    static CarTuning preset(const std::string& file_name);

    // What is wrong with a tuning that no car could drive with, or nothing:
    // a figure outside its range is named with its value and range.
    std::optional<std::string> problem() const;

    // Full-throttle engine torque at an engine speed.
    float torque_at(float rpm) const { return curve_at(torque_curve, rpm); }
    float wheelbase() const { return front_axle_z - rear_axle_z; }
};

// A figure of the tuning by its name in car files, with the range a real
// car's figure lies in: wide enough for any car of the genre, narrow enough
// that the physics stays finite.
struct TuningFigure {
    const char* name;
    float CarTuning::*member;
    float least;
    float most;
    const char* unit;
};
const std::vector<TuningFigure>& tuning_figures();
// The figure of that name, or null.
const TuningFigure* tuning_figure(const std::string& name);

}  // namespace velkaro
