/*
 * Reads cars from JSON files, each one laid over the file it is based on, and works out a car's
 * tuning at given upgrade levels. read_file calls itself for the base, copies it, then applies its
 * own title, tuning and upgrades and checks the merged result. The readers below it report a fault
 * through `error` or a JSON exception, and read_file turns both into an empty result with the path
 * in the message. Upgrade lists are checked while reading, and CarFile::upgraded relies on that.
 * car_file keeps each outcome for the rest of the run.
 */
#include "platform/vehicle/car_file.hpp"

#include <cmath>
#include <functional>
#include <limits>
#include <mutex>

#include <nlohmann/json.hpp>

#include "platform/assets.hpp"
#include "platform/engine.hpp"
#include "platform/file_read.hpp"
#include "platform/json_text.hpp"
#include "platform/log.hpp"

namespace velkaro {
namespace {

using json = nlohmann::json;

constexpr const char* torque_factor = "torque";
// An upgrade changes a car, it does not make another machine of it.
constexpr float least_upgrade_factor = 0.1f, most_upgrade_factor = 10;

// A number of the file as a float: one past a float's range reads as
// infinity (and so fails its range) rather than as whatever a cast makes of it.
float figure(const json& j) {
    const double wide = j.get<double>();
    // Infinity is kept out of the cast because converting a double beyond a float's range is
    // undefined: 1e39 would otherwise have no dependable result.
    if (std::isfinite(wide) && std::fabs(wide) > double(std::numeric_limits<float>::max()))
        return wide > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
    return static_cast<float>(wide);
}

std::vector<float> figures(const json& j) {
    // The exception is of the library's own kind, so read_file catches it along with those thrown
    // by a failed get().
    if (!j.is_array()) throw json::type_error::create(302, "expected a list of numbers", &j);
    std::vector<float> out;
    for (const json& v : j) out.push_back(figure(v));
    return out;
}

// Reads the values of a "tuning" object over `t`; false with `error` on a fault.
bool read_tuning(const json& j, CarTuning& t, std::string& error) {
    if (!j.is_object()) {
        error = "\"tuning\" must be an object";
        return false;
    }
    for (const auto& [key, value] : j.items()) {
        if (const TuningFigure* known = tuning_figure(key)) {
            if (!value.is_number()) {
                error = "\"" + key + "\" must be a number";
                return false;
            }
            t.*(known->member) = figure(value);
        } else if (key == "half_extents") {
            if (!value.is_array() || value.size() != 3) {
                error = "\"half_extents\" must be three numbers";
                return false;
            }
            t.half_extents = {figure(value[0]), figure(value[1]), figure(value[2])};
        } else if (key == "torque_curve") {
            // A curve replaces the base car's curve whole; points are not merged.
            t.torque_curve.clear();
            for (const json& point : value) {
                if (!point.is_array() || point.size() != 2) {
                    error = "\"torque_curve\" points must be [rpm, newton metres]";
                    return false;
                }
                t.torque_curve.push_back({figure(point[0]), figure(point[1])});
            }
        } else if (key == "gear_ratios") {
            t.gear_ratios = figures(value);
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
            // An unknown key is a fault, so a misspelt value is reported instead of quietly
            // leaving the base car's figure in place.
            error = "unknown tuning value \"" + key + "\"";
            return false;
        }
    }
    return true;
}

bool read_upgrades(const json& j, CarFile& car, std::string& error) {
    for (const auto& [stat, effects] : j.items()) {
        for (const auto& [value, factors] : effects.items()) {
            // upgraded() follows the pointer from tuning_figure without a test, so no unknown
            // value may get past this point.
            if (value != torque_factor && !tuning_figure(value)) {
                error = "upgrade \"" + stat + "\" changes unknown value \"" + value + "\"";
                return false;
            }
            std::vector<float> by_level = figures(factors);
            // upgraded() takes the last factor for high levels, which needs at least one in the
            // list.
            if (by_level.empty()) {
                error = "upgrade \"" + stat + "\" gives no factors for \"" + value + "\"";
                return false;
            }
            // Written as "not inside the range", so that a value that is not a number would fail
            // as well; the infinity that figure() gives for a huge number fails here too.
            for (float factor : by_level)
                if (!(factor >= least_upgrade_factor && factor <= most_upgrade_factor)) {
                    error = "upgrade \"" + stat + "\" puts a factor outside 0.1 to 10 on \"" + value + "\"";
                    return false;
                }
            // Replaces the list for this one stat and value; the other upgrades taken from the
            // base car stay.
            car.upgrades[stat][value] = std::move(by_level);
        }
    }
    return true;
}

std::optional<CarFile> read_file(const std::filesystem::path& folder, const std::string& name, std::string& error,
                                 int depth) {
    const std::filesystem::path path = folder / (name + ".json");
    // The full name reaches the function that reads text; a bare read_file would find this
    // function instead.
    const std::optional<std::string> text = ::velkaro::read_file(path);
    if (!text) {
        error = "no car file " + path.string() + " that can be read";
        return std::nullopt;
    }
    try {
        std::optional<json> document = parse_json(*text, error);
        if (!document) {
            error = path.string() + ": " + error;
            return std::nullopt;
        }
        const json& j = *document;
        CarFile car;
        if (j.contains("based_on")) {
            // The file asked for has depth 0 and each base is one deeper, so the one at depth 5
            // may not name another base. A circle ends there, and so does a straight chain of more
            // than six files.
            if (depth > 4) {
                error = path.string() + ": \"based_on\" goes round in a circle";
                return std::nullopt;
            }
            std::optional<CarFile> base = read_file(folder, j.at("based_on").get<std::string>(), error, depth + 1);
            if (!base) {
                // Only the outermost file adds its own path, so a fault deep in a chain names the
                // file asked for and the one at fault, not every step between.
                if (depth == 0) error = path.string() + ": based on " + error;
                return std::nullopt;
            }
            car = std::move(*base);
        }
        car.tuning.name = name;
        // Without a "name" of its own, a car shows its base's title, and with no base its file
        // name.
        car.title = j.value("name", car.title.empty() ? name : car.title);
        if ((j.contains("tuning") && !read_tuning(j.at("tuning"), car.tuning, error)) ||
            (j.contains("upgrades") && !read_upgrades(j.at("upgrades"), car, error))) {
            error = path.string() + ": " + error;
            return std::nullopt;
        }
        // Checked after merging, because a file may give only a few values and rely on its base
        // for the rest. A base passes the same check by itself, so it must be drivable too.
        if (auto problem = car.tuning.problem()) {
            error = path.string() + ": " + name + " cannot be driven: " + *problem;
            return std::nullopt;
        }
        return car;
    } catch (const json::exception& e) {
        error = path.string() + ": " + e.what();
        return std::nullopt;
    }
}

}  // namespace

std::vector<std::string> CarFile::upgrade_stats() const {
    std::vector<std::string> stats;
    for (const auto& [stat, effects] : upgrades) stats.push_back(stat);
    return stats;
}

CarTuning CarFile::upgraded(const std::map<std::string, int>& levels) const {
    CarTuning t = tuning;
    for (const auto& [stat, effects] : upgrades) {
        const auto level_of = levels.find(stat);
        // A level below 1 counts as 1, which keeps the index below from going under zero.
        const int level = level_of == levels.end() ? 1 : std::max(1, level_of->second);
        for (const auto& [value, by_level] : effects) {
            // With the factors 1, 1.1 and 1.2, level 5 gives min(3, 5) - 1 = 2, the last one, and
            // a torque of 150 becomes 180. Two stats that change the same value multiply.
            const float factor = by_level[std::min(by_level.size(), size_t(level)) - 1];
            if (value == torque_factor) {
                for (TorquePoint& p : t.torque_curve) p.torque_nm *= factor;
            } else {
                t.*(tuning_figure(value)->member) *= factor;
            }
        }
    }
    return t;
}

std::optional<CarFile> read_car_file(const std::filesystem::path& folder, const std::string& name, std::string& error) {
    return read_file(folder, name, error, 0);
}

std::filesystem::path car_folder() {
    if (Engine::exists()) return engine().assets().data_dir() / "cars";
    return std::filesystem::path("data") / "cars";
}

const CarFile* car_file(const std::string& name) {
    static std::mutex mutex;
    static std::map<std::string, std::optional<CarFile>> read;
    // Held while the file is read, so two threads asking for the same car read it once. The mutex
    // is not recursive: nothing called from here may call car_file.
    std::lock_guard lock(mutex);
    // The folder is part of the key, so a car read from another data folder is a separate entry.
    const std::string key = (car_folder() / name).string();
    auto it = read.find(key);
    if (it == read.end()) {
        std::string error;
        // A failed read is stored as well, so it is neither tried nor logged again.
        it = read.emplace(key, read_car_file(car_folder(), name, error)).first;
        if (!it->second) log_line("car file: " + error);
    }
    // Map entries do not move when others are added and none is removed here, so the pointer stays
    // good for the rest of the run.
    return it->second ? &*it->second : nullptr;
}

}  // namespace velkaro
