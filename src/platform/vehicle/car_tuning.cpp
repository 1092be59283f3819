/*
 * Looks up ready-made car tunings and decides whether a tuning can be driven at all. One table
 * ties each single-number figure to its name, member, range and unit; the by-name lookup and the
 * validity check both read it, so a figure's range is written in one place. Figures held in
 * vectors and lists, and the rules between figures, are checked by hand after the table pass. The
 * check stops at the first fault and returns it as text, or returns nothing for a usable tuning.
 * Interpolation along the torque curve stands apart and works on whatever points it is handed.
 */
#include "platform/vehicle/car_tuning.hpp"

#include <cmath>
#include <sstream>

#include "platform/vehicle/car_file.hpp"

namespace velkaro {

// A name with no car file is not an error: the caller gets the default figures carrying the name
// it asked for. A known car's tuning is returned as a copy, so changing it leaves the stored one
// alone.
CarTuning CarTuning::preset(const std::string& file_name) {
    if (const CarFile* car = car_file(file_name)) return car->tuning;
    CarTuning fallback;
    fallback.name = file_name;
    return fallback;
}

namespace {

// Past any engine, a racing one included.
constexpr float most_rpm = 30000;

// The ranges of the figures kept in lists and vectors.
constexpr float least_torque_nm = 0, most_torque_nm = 20000;
// Matches the range the table gives reverse_ratio and final_drive, but those are written there as
// plain numbers, so a change here does not reach them.
constexpr float least_gear_ratio = 0.05f, most_gear_ratio = 50;
constexpr float least_half_extent = 0.05f, most_half_extent = 20;

// Both ends count as inside. NaN and infinities fail, whatever the range.
bool within(float v, float least, float most) { return std::isfinite(v) && v >= least && v <= most; }

// A stream keeps the text short, 0.05 rather than the 0.050000 of std::to_string.
std::string shown(float v) {
    std::ostringstream text;
    text << v;
    return text.str();
}

// "\"mass_kg\" is 1e+20, outside 50 to 100000 kg"
std::string outside(const std::string& what, float v, float least, float most, const std::string& unit) {
    // A figure without a unit ends at its upper bound, with no trailing space: "front_grip" is 12,
    // outside 0.01 to 10.
    return what + " is " + shown(v) + ", outside " + shown(least) + " to " + shown(most) +
           (unit.empty() ? "" : " " + unit);
}

}  // namespace

const std::vector<TuningFigure>& tuning_figures() {
    // Built on the first call and constant from then on, so references and pointers into it stay
    // good. A new single-number figure needs a row here, or neither the lookup nor problem() will
    // see it.
    static const std::vector<TuningFigure> figures = {
        {"mass_kg", &CarTuning::mass_kg, 50, 100000, "kg"},
        {"front_axle_z", &CarTuning::front_axle_z, -20, 20, "m"},
        {"rear_axle_z", &CarTuning::rear_axle_z, -20, 20, "m"},
        {"half_track", &CarTuning::half_track, 0.05f, 10, "m"},
        {"wheel_mount_y", &CarTuning::wheel_mount_y, -10, 10, "m"},
        {"wheel_radius", &CarTuning::wheel_radius, 0.05f, 5, "m"},
        {"suspension_rest_length", &CarTuning::suspension_rest_length, 0.01f, 5, "m"},
        {"suspension_travel", &CarTuning::suspension_travel, 0, 5, "m"},
        {"suspension_stiffness", &CarTuning::suspension_stiffness, 0.1f, 1000, "N/m per kg"},
        {"damping_compression", &CarTuning::damping_compression, 0, 100, ""},
        {"damping_relaxation", &CarTuning::damping_relaxation, 0, 100, ""},
        {"front_grip", &CarTuning::front_grip, 0.01f, 10, ""},
        {"rear_grip", &CarTuning::rear_grip, 0.01f, 10, ""},
        {"roll_influence", &CarTuning::roll_influence, 0, 1, ""},
        {"idle_rpm", &CarTuning::idle_rpm, 100, most_rpm, "rpm"},
        {"max_rpm", &CarTuning::max_rpm, 100, most_rpm, "rpm"},
        {"turbo_boost", &CarTuning::turbo_boost, 0, 5, ""},
        {"reverse_ratio", &CarTuning::reverse_ratio, 0.05f, 50, ""},
        {"final_drive", &CarTuning::final_drive, 0.05f, 50, ""},
        {"shift_up_rpm", &CarTuning::shift_up_rpm, 0, most_rpm, "rpm"},
        {"shift_down_rpm", &CarTuning::shift_down_rpm, 0, most_rpm, "rpm"},
        {"clutch_seconds", &CarTuning::clutch_seconds, 0, 5, "s"},
        {"anti_roll_stiffness", &CarTuning::anti_roll_stiffness, 0, 1e6f, "N/m"},
        {"drift_rear_grip", &CarTuning::drift_rear_grip, 0, 1, ""},
        {"drift_slip_degrees", &CarTuning::drift_slip_degrees, 0, 90, "degrees"},
        {"drag_coefficient", &CarTuning::drag_coefficient, 0, 100, "N per (m/s)²"},
        {"rolling_resistance", &CarTuning::rolling_resistance, 0, 1e5f, "N"},
        {"steer_degrees", &CarTuning::steer_degrees, 1, 75, "degrees"},
        {"steer_degrees_at_speed", &CarTuning::steer_degrees_at_speed, 0, 75, "degrees"},
        {"steer_speed_kmh", &CarTuning::steer_speed_kmh, 0, 1000, "km/h"},
        {"steer_rate_degrees", &CarTuning::steer_rate_degrees, 1, 3600, "degrees/s"},
        {"traction_control", &CarTuning::traction_control, 0, 1, ""},
        {"stability_control", &CarTuning::stability_control, 0, 1, ""},
        {"max_speed_kmh", &CarTuning::max_speed_kmh, 1, 1000, "km/h"},
        {"max_reverse_kmh", &CarTuning::max_reverse_kmh, 1, 1000, "km/h"},
        {"nitro_force", &CarTuning::nitro_force, 0, 1e6f, "N"},
        {"nitro_drain_per_second", &CarTuning::nitro_drain_per_second, 0, 1000, "per s"},
        {"brake_force", &CarTuning::brake_force, 0, 1e6f, "N"},
        {"handbrake_force", &CarTuning::handbrake_force, 0, 1e6f, "N"},
    };
    return figures;
}

// The match is exact, letter case included; an unknown name gives null, which the caller must test
// for.
const TuningFigure* tuning_figure(const std::string& name) {
    for (const TuningFigure& f : tuning_figures())
        if (name == f.name) return &f;
    return nullptr;
}

std::optional<std::string> CarTuning::problem() const {
    // This pass comes first so that the comparisons between figures further down only meet finite
    // numbers.
    for (const TuningFigure& f : tuning_figures()) {
        const float v = this->*f.member;
        if (!within(v, f.least, f.most)) return outside("\"" + std::string(f.name) + "\"", v, f.least, f.most, f.unit);
    }
    for (float v : {half_extents.x, half_extents.y, half_extents.z})
        if (!within(v, least_half_extent, most_half_extent))
            return outside("\"half_extents\"", v, least_half_extent, most_half_extent, "m");
    // Written as a negated "greater than", so axles at the same place are refused too.
    if (!(front_axle_z > rear_axle_z)) return "front axle must be ahead of the rear axle";
    if (torque_curve.size() < 2) return "torque curve needs at least two points";
    // Points are counted from 1 in the messages. Each rpm must be strictly above the one before,
    // so 1000, 3000, 3000 fails at the third point.
    for (size_t i = 0; i < torque_curve.size(); ++i) {
        const TorquePoint& p = torque_curve[i];
        const std::string point = "\"torque_curve\" point " + std::to_string(i + 1);
        if (!within(p.torque_nm, least_torque_nm, most_torque_nm))
            return outside(point + " torque", p.torque_nm, least_torque_nm, most_torque_nm, "N m");
        if (!within(p.rpm, 0, most_rpm)) return outside(point + " rpm", p.rpm, 0, most_rpm, "rpm");
        if (i > 0 && !(p.rpm > torque_curve[i - 1].rpm)) return "torque curve rpms must rise";
    }
    // CarModel::run_turbo divides by the gap between these two, so equal values are refused as
    // well.
    if (!(max_rpm > idle_rpm)) return "max rpm must be above idle rpm";
    // With the two crossed, an rpm between them would call for a shift up and a shift down at once
    // in CarModel::run_gearbox. Shifting up exactly at max rpm is allowed.
    if (!(shift_up_rpm > shift_down_rpm) || !(shift_up_rpm <= max_rpm))
        return "shift-up rpm must lie between shift-down rpm and max rpm";
    if (gear_ratios.empty()) return "gearbox needs at least one forward gear";
    for (size_t i = 0; i < gear_ratios.size(); ++i) {
        if (!within(gear_ratios[i], least_gear_ratio, most_gear_ratio))
            return outside("\"gear_ratios\" gear " + std::to_string(i + 1), gear_ratios[i], least_gear_ratio,
                           most_gear_ratio, "");
        if (i > 0 && !(gear_ratios[i] < gear_ratios[i - 1])) return "gear ratios must fall gear by gear";
    }
    return std::nullopt;
}

// Below the first point and above the last the torque stays at that end's value; an empty curve
// gives 0. Between points it runs straight: from 100 at 1000 rpm to 200 at 3000 rpm, 1500 rpm
// gives 100 + 100 * 500 / 2000 = 125.
float curve_at(const std::vector<TorquePoint>& curve, float rpm) {
    if (curve.empty()) return 0;
    if (rpm <= curve.front().rpm) return curve.front().torque_nm;
    for (size_t i = 1; i < curve.size(); ++i) {
        const TorquePoint& a = curve[i - 1];
        const TorquePoint& b = curve[i];
        // Getting here means rpm lies above a.rpm and not above b.rpm, so the divisor is greater
        // than zero. The points must be in rising order for the first match to be the right
        // segment.
        if (rpm <= b.rpm) return a.torque_nm + (b.torque_nm - a.torque_nm) * (rpm - a.rpm) / (b.rpm - a.rpm);
    }
    return curve.back().torque_nm;
}

}  // namespace velkaro
