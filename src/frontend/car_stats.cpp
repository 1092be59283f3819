/*
 * Works out comparable figures from a car file. The file's tuning is first raised to a set of
 * upgrade levels, car_stats derives the four figures from it, and stat_share divides one of them
 * by the best in the garage at the top level.
 */
#include "frontend/car_stats.hpp"

#include <algorithm>

#include "platform/store/prefs.hpp"
#include "platform/vehicle/car_file.hpp"
#include "state/pref_keys.hpp"

namespace velkaro {

namespace {
constexpr float gravity = 9.81f;
constexpr float full_tank = 100.f;

float peak_torque(const CarTuning& t) {
    float best = 0.f;
    for (const TorquePoint& p : t.torque_curve) best = std::max(best, p.torque_nm);
    // The boost is a fraction on top: 400 Nm with a boost of 0.25 gives 500.
    return best * (1.f + t.turbo_boost);
}
}  // namespace

float CarStats::of(CarStat stat) const {
    switch (stat) {
        case CarStat::top_speed: return top_speed_kmh;
        case CarStat::acceleration: return acceleration;
        case CarStat::grip: return grip;
        case CarStat::nitro: return nitro;
    }
    return 0.f;
}

CarStats car_stats(const CarTuning& t) {
    CarStats s;
    // The mass divides below, so without one all figures stay zero.
    if (t.mass_kg <= 0.f) return s;
    s.top_speed_kmh = t.max_speed_kmh;
    const float first_gear = t.gear_ratios.empty() ? 1.f : t.gear_ratios.front();
    const float wheel_force = t.wheel_radius > 0.f ? peak_torque(t) * first_gear * t.final_drive / t.wheel_radius : 0.f;
    s.grip = (t.front_grip + t.rear_grip) / 2.f;
    // Tyres limit the push: a grip of 1 allows at most 9.81 m/s², however strong the engine.
    s.acceleration = std::min(wheel_force / t.mass_kg, s.grip * gravity);
    const float seconds_of_nitro = t.nitro_drain_per_second > 0.f ? full_tank / t.nitro_drain_per_second : 0.f;
    // Acceleration times seconds gives m/s, and 3.6 makes it km/h: 3000 N on 1500 kg for 5 s adds
    // 36.
    s.nitro = t.nitro_force / t.mass_kg * seconds_of_nitro * 3.6f;
    return s;
}

CarStats vehicle_stats(int vehicle, const std::map<std::string, int>& levels) {
    const CarFile* file = car_file("vehicle_" + std::to_string(vehicle));
    return file ? car_stats(file->upgraded(levels)) : CarStats{};
}

CarStats stored_vehicle_stats(int vehicle) {
    const CarFile* file = car_file("vehicle_" + std::to_string(vehicle));
    if (!file) return {};
    std::map<std::string, int> levels;
    for (const std::string& stat : file->upgrade_stats())
        levels[stat] = prefs().get_int(pref_keys::weapon_stat(vehicle, stat), 1);
    return car_stats(file->upgraded(levels));
}

float stat_share(CarStat stat, float value) {
    float best = 0.f;
    for (int n = 1; n <= garage_vehicles; ++n) {
        const CarFile* file = car_file("vehicle_" + std::to_string(n));
        if (!file) continue;
        std::map<std::string, int> top;
        for (const std::string& s : file->upgrade_stats()) top[s] = top_upgrade_level;
        best = std::max(best, car_stats(file->upgraded(top)).of(stat));
    }
    // The best stays 0 when no car file can be read, and must not divide.
    return best > 0.f ? std::clamp(value / best, 0.f, 1.f) : 0.f;
}

}  // namespace velkaro
