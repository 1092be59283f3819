/*
 * Turns a car's JSON into a CarFile and applies upgrade levels to its tuning. read_car_file starts
 * read_file, which loads the "based_on" parent first, lays the file's own values over that copy
 * and accepts the result only if the tuning reports no problem. One table of names and member
 * pointers serves both the reading of values and their scaling in CarFile::upgraded, so a name
 * accepted on loading can also be found when upgrading. Faults travel upward as an empty optional
 * plus an error text, and car_file logs that text and keeps the outcome, good or bad, under a
 * mutex.
 */
#include "platform/vehicle/car_file.hpp"

#include <functional>
#include <mutex>

#include <nlohmann/json.hpp>

#include "platform/assets.hpp"
#include "platform/engine.hpp"
#include "platform/file_read.hpp"
#include "platform/log.hpp"

namespace velkaro {
namespace {

using json = nlohmann::json;

// Maps the JSON spelling of each plain float to its member. A float added here becomes both
// settable under "tuning" and scalable under "upgrades"; values of other types need their own
// branch in read_tuning.
const std::map<std::string, float CarTuning::*>& float_values() {
    static const std::map<std::string, float CarTuning::*> values = {
        {"mass_kg", &CarTuning::mass_kg},
        {"front_axle_z", &CarTuning::front_axle_z},
        {"rear_axle_z", &CarTuning::rear_axle_z},
        {"half_track", &CarTuning::half_track},
        {"wheel_mount_y", &CarTuning::wheel_mount_y},
        {"wheel_radius", &CarTuning::wheel_radius},
        {"suspension_rest_length", &CarTuning::suspension_rest_length},
        {"suspension_travel", &CarTuning::suspension_travel},
        {"suspension_stiffness", &CarTuning::suspension_stiffness},
        {"damping_compression", &CarTuning::damping_compression},
        {"damping_relaxation", &CarTuning::damping_relaxation},
        {"front_grip", &CarTuning::front_grip},
        {"rear_grip", &CarTuning::rear_grip},
        {"roll_influence", &CarTuning::roll_influence},
        {"idle_rpm", &CarTuning::idle_rpm},
        {"max_rpm", &CarTuning::max_rpm},
        {"turbo_boost", &CarTuning::turbo_boost},
        {"reverse_ratio", &CarTuning::reverse_ratio},
        {"final_drive", &CarTuning::final_drive},
        {"shift_up_rpm", &CarTuning::shift_up_rpm},
        {"shift_down_rpm", &CarTuning::shift_down_rpm},
        {"clutch_seconds", &CarTuning::clutch_seconds},
        {"anti_roll_stiffness", &CarTuning::anti_roll_stiffness},
        {"drift_rear_grip", &CarTuning::drift_rear_grip},
        {"drift_slip_degrees", &CarTuning::drift_slip_degrees},
        {"drag_coefficient", &CarTuning::drag_coefficient},
        {"rolling_resistance", &CarTuning::rolling_resistance},
        {"steer_degrees", &CarTuning::steer_degrees},
        {"steer_degrees_at_speed", &CarTuning::steer_degrees_at_speed},
        {"steer_speed_kmh", &CarTuning::steer_speed_kmh},
        {"steer_rate_degrees", &CarTuning::steer_rate_degrees},
        {"traction_control", &CarTuning::traction_control},
        {"stability_control", &CarTuning::stability_control},
        {"max_speed_kmh", &CarTuning::max_speed_kmh},
        {"max_reverse_kmh", &CarTuning::max_reverse_kmh},
        {"nitro_force", &CarTuning::nitro_force},
        {"nitro_drain_per_second", &CarTuning::nitro_drain_per_second},
        {"brake_force", &CarTuning::brake_force},
        {"handbrake_force", &CarTuning::handbrake_force},
    };
    return values;
}

// Stands apart from the table because it scales a list of curve points, not one float, so
// read_upgrades and CarFile::upgraded both test for it before looking a name up.
constexpr const char* torque_factor = "torque";

// Reads the values of a "tuning" object over `t`; false with `error` on a fault.
bool read_tuning(const json& j, CarTuning& t, std::string& error) {
    if (!j.is_object()) {
        error = "\"tuning\" must be an object";
        return false;
    }
    // Values are written into `t` as they are met, so a fault halfway leaves it partly changed.
    // The caller then drops the whole car, and nobody sees the mixture.
    for (const auto& [key, value] : j.items()) {
        if (auto it = float_values().find(key); it != float_values().end()) {
            if (!value.is_number()) {
                error = "\"" + key + "\" must be a number";
                return false;
            }
            t.*(it->second) = value.get<float>();
        } else if (key == "half_extents") {
            if (!value.is_array() || value.size() != 3) {
                error = "\"half_extents\" must be three numbers";
                return false;
            }
            // An element that is not a number makes get throw; the catch in read_file turns that
            // into the error text. The same holds for the unchecked reads in the branches below.
            t.half_extents = {value[0].get<float>(), value[1].get<float>(), value[2].get<float>()};
        } else if (key == "torque_curve") {
            // A curve given here replaces the inherited one. Without the clear, its points would
            // be appended to those of the "based_on" car.
            t.torque_curve.clear();
            for (const json& point : value) {
                if (!point.is_array() || point.size() != 2) {
                    error = "\"torque_curve\" points must be [rpm, newton metres]";
                    return false;
                }
                t.torque_curve.push_back({point[0].get<float>(), point[1].get<float>()});
            }
        } else if (key == "gear_ratios") {
            t.gear_ratios = value.get<std::vector<float>>();
        } else if (key == "driven") {
            const std::string wheels = value.get<std::string>();
            if (wheels == "front") t.driven = DrivenWheels::front;
            else if (wheels == "rear") t.driven = DrivenWheels::rear;
            else if (wheels == "all") t.driven = DrivenWheels::all;
            else {
                error = "\"driven\" must be front, rear or all";
                return false;
            }
        } else if (key == "rev_limiter") {
            t.rev_limiter = value.get<bool>();
        } else {
            error = "unknown tuning value \"" + key + "\"";
            return false;
        }
    }
    return true;
}

// Merges by stat and value: a list given here replaces the parent's list for the same pair, and
// the parent's other pairs stay. If the parent scales "torque" and "mass_kg" under "engine" and
// this file gives only "torque", the "mass_kg" factors survive.
bool read_upgrades(const json& j, CarFile& car, std::string& error) {
    for (const auto& [stat, effects] : j.items()) {
        for (const auto& [value, factors] : effects.items()) {
            if (value != torque_factor && !float_values().count(value)) {
                error = "upgrade \"" + stat + "\" changes unknown value \"" + value + "\"";
                return false;
            }
            std::vector<float> by_level = factors.get<std::vector<float>>();
            // CarFile::upgraded indexes with the list's size minus one, so an empty list must not
            // get past this point.
            if (by_level.empty()) {
                error = "upgrade \"" + stat + "\" gives no factors for \"" + value + "\"";
                return false;
            }
            car.upgrades[stat][value] = std::move(by_level);
        }
    }
    return true;
}

// Calls itself for the parent, with `depth` counting the links followed so far. Each level runs
// its own problem() check, so a parent must be drivable by itself, not only once its child has
// changed it.
std::optional<CarFile> read_file(const std::filesystem::path& folder, const std::string& name, std::string& error,
                                 int depth) {
    const std::filesystem::path path = folder / (name + ".json");
    const std::optional<std::string> text = ::velkaro::read_file(path);
    if (!text) {
        error = "no car file " + path.string() + " that can be read";
        return std::nullopt;
    }
    try {
        const json j = json::parse(*text);
        CarFile car;
        if (j.contains("based_on")) {
            // The file asked for has depth 0, and one at depth 5 may load only if it names no
            // parent. A chain of six files is therefore the longest that loads, and a circle ends
            // here instead of recursing without end.
            if (depth > 4) {
                error = name + ": \"based_on\" goes round in a circle";
                return std::nullopt;
            }
            std::optional<CarFile> base = read_file(folder, j.at("based_on").get<std::string>(), error, depth + 1);
            if (!base) return std::nullopt;
            car = std::move(*base);
        }
        // Overwrites the name inherited from the parent, so that messages about the tuning name
        // the file it was loaded for.
        car.tuning.name = name;
        // Without a "name" of its own the car keeps its parent's title, and with no parent either
        // it shows the file name.
        car.title = j.value("name", car.title.empty() ? name : car.title);
        if (j.contains("tuning") && !read_tuning(j.at("tuning"), car.tuning, error)) return std::nullopt;
        if (j.contains("upgrades") && !read_upgrades(j.at("upgrades"), car, error)) return std::nullopt;
        // Checked after the merge, because a file that builds on another may give only a few
        // values and depend on the parent for the rest.
        if (auto problem = car.tuning.problem()) {
            error = name + " cannot be driven: " + *problem;
            return std::nullopt;
        }
        return car;
    } catch (const json::exception& e) {
        error = path.string() + ": " + e.what();
        return std::nullopt;
    }
}

}  // namespace

// The stats come out in alphabetical order, as the map keeps its keys sorted.
std::vector<std::string> CarFile::upgrade_stats() const {
    std::vector<std::string> stats;
    for (const auto& [stat, effects] : upgrades) stats.push_back(stat);
    return stats;
}

// Works on a copy, so the stored tuning stays at its base values and levels do not pile up from
// call to call. Two stats that scale the same value multiply: 1.1 and 1.2 give 1.32. Stats in
// `levels` that the car lacks are ignored.
CarTuning CarFile::upgraded(const std::map<std::string, int>& levels) const {
    CarTuning t = tuning;
    for (const auto& [stat, effects] : upgrades) {
        const auto level_of = levels.find(stat);
        const int level = level_of == levels.end() ? 1 : std::max(1, level_of->second);
        for (const auto& [value, by_level] : effects) {
            // Levels count from 1 and the list from 0. With [1, 1.1, 1.2], level 2 reads index 1
            // for 1.1, level 5 is held to 3 and reads 1.2, and level 0 was raised to 1 above and
            // reads 1.
            const float factor = by_level[std::min(by_level.size(), size_t(level)) - 1];
            if (value == torque_factor) {
                for (TorquePoint& p : t.torque_curve) p.torque_nm *= factor;
            } else {
                t.*(float_values().at(value)) *= factor;
            }
        }
    }
    return t;
}

std::optional<CarFile> read_car_file(const std::filesystem::path& folder, const std::string& name,
                                     std::string& error) {
    return read_file(folder, name, error, 0);
}

std::filesystem::path car_folder() {
    if (Engine::exists()) return engine().assets().data_dir() / "cars";
    return std::filesystem::path("data") / "cars";
}

// The returned pointer stays good because entries are not erased and a std::map does not move its
// elements when others are added. The lock is held during the read, so two threads asking for the
// same new car read it once.
const CarFile* car_file(const std::string& name) {
    static std::mutex mutex;
    static std::map<std::string, std::optional<CarFile>> read;
    std::lock_guard lock(mutex);
    // The folder is part of the key, since car_folder can change once an engine exists; the same
    // name in another folder is a separate entry.
    const std::string key = (car_folder() / name).string();
    auto it = read.find(key);
    if (it == read.end()) {
        std::string error;
        // A failed read is stored too, as an empty optional. Later calls return null without
        // reading the disk or logging again, so a file mended while the game runs is not picked up
        // under that key.
        it = read.emplace(key, read_car_file(car_folder(), name, error)).first;
        if (!it->second) log_line("car file: " + error);
    }
    return it->second ? &*it->second : nullptr;
}

}  // namespace velkaro
