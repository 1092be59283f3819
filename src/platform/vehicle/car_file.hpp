// A car as data: one JSON file under data/cars/ per car. A file gives the
// car's tuning (optionally starting from another car file's, "based_on"),
// the name a player sees, and for each upgrade stat the factors its levels
// put on tuning values:
//
//   { "name": "Street Hatch", "based_on": "hatchback",
//     "tuning": { "mass_kg": 1150, "torque_curve": [[1000, 110], [4000, 152]] },
//     "upgrades": { "engine": { "torque": [1, 1.1, 1.2], "max_speed_kmh": [1, 1.05, 1.1] } } }
//
// Level 1 takes the first factor of each list; levels past the end take the
// last. "torque" scales the whole torque curve.
#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/vehicle/car_tuning.hpp"

namespace velkaro {

struct CarFile {
    std::string title;  // the name a player sees
    CarTuning tuning;
    // stat -> tuning value -> factor by level (index 0 is level 1)
    std::map<std::string, std::map<std::string, std::vector<float>>> upgrades;

    std::vector<std::string> upgrade_stats() const;
    // The tuning with each stat at its level (absent stats at level 1).
    CarTuning upgraded(const std::map<std::string, int>& levels) const;
};

// Reads data/cars/<name>.json from `folder`; on a fault, nothing and `error` says why.
std::optional<CarFile> read_car_file(const std::filesystem::path& folder, const std::string& name, std::string& error);

// The folder of the running game's car files: the engine's data folder when
// an engine runs, else data/cars under the working folder.
std::filesystem::path car_folder();

// A car file of the running game, read once; null (with one log line) when it
// cannot be read.
const CarFile* car_file(const std::string& name);

}  // namespace velkaro
