// What a vehicle can do, read from its own car file with the upgrade levels
// bought for it: top speed, how hard it pulls away, its grip and what a full
// tank of nitro adds. The garage shows each as a share of the best any of
// the six vehicles reaches fully upgraded, so the bars compare.
#pragma once
#include <array>
#include <map>
#include <string>

#include "platform/vehicle/car_tuning.hpp"

namespace velkaro {

enum class CarStat { top_speed, acceleration, grip, nitro };

struct CarStats {
    float top_speed_kmh = 0;
    float acceleration = 0;  // m/s² in first gear at peak torque, no more than the tyres hold
    float grip = 0;          // the tyres' friction, front and rear together
    float nitro = 0;         // km/h a full tank adds

    float of(CarStat stat) const;
};

CarStats car_stats(const CarTuning& tuning);

inline constexpr int garage_vehicles = 6;
inline constexpr int top_upgrade_level = 5;

// Vehicle n (1..6) with the given upgrade levels (absent stats at level 1);
// all zero when its car file cannot be read.
CarStats vehicle_stats(int vehicle, const std::map<std::string, int>& levels);
// Vehicle n with the levels stored for it.
CarStats stored_vehicle_stats(int vehicle);
// The stat as a share (0..1) of the best any vehicle reaches at the top level.
float stat_share(CarStat stat, float value);

}  // namespace velkaro
