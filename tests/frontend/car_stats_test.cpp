// What the garage says of each car: stats read from the car's own file with
// its bought levels, bars that compare across the six cars, and upgrade
// steps a driver feels (8 to 10 % of what each one changes).
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "frontend/car_stats.hpp"
#include "platform/engine.hpp"
#include "platform/store/prefs.hpp"
#include "platform/vehicle/car_file.hpp"
#include "state/pref_keys.hpp"
#include "support/fresh_run.hpp"

namespace velkaro {
namespace {

// The game's own car files, read as the running game reads them.
class CarStatsOfTheGarage : public test::FreshRun {
protected:
    Engine engine{std::filesystem::path(VELKARO_SOURCE_DIR) / "data"};
};

TEST_F(CarStatsOfTheGarage, AHeavierCarPullsLessAndTheTyresCapThePull) {
    CarTuning light;
    CarTuning heavy = light;
    heavy.mass_kg = 2 * light.mass_kg;
    EXPECT_NEAR(car_stats(heavy).acceleration, car_stats(light).acceleration / 2.f, 1e-3f);
    CarTuning slippery = light;
    slippery.front_grip = slippery.rear_grip = 0.2f;
    EXPECT_FLOAT_EQ(car_stats(slippery).acceleration, 0.2f * 9.81f);
    CarTuning longer_boost = light;
    longer_boost.nitro_drain_per_second /= 2.f;
    EXPECT_NEAR(car_stats(longer_boost).nitro, 2.f * car_stats(light).nitro, 1e-3f);
    CarTuning massless = light;
    massless.mass_kg = 0.f;
    EXPECT_EQ(car_stats(massless).acceleration, 0.f) << "no division by a massless car";
}

TEST_F(CarStatsOfTheGarage, TheSixCarsReadDifferentlyAndTheBestFullyUpgradedFillsABar) {
    std::set<int> top_speeds, pulls;
    float best_share = 0.f;
    for (int n = 1; n <= garage_vehicles; ++n) {
        const CarStats s = vehicle_stats(n, {});
        ASSERT_GT(s.top_speed_kmh, 0.f) << "vehicle " << n;
        top_speeds.insert(int(s.top_speed_kmh));
        pulls.insert(int(s.acceleration * 10));
        const CarStats top = vehicle_stats(n, {{"engine", 5}, {"grip", 5}, {"nitro", 5}});
        best_share = std::max(best_share, stat_share(CarStat::top_speed, top.top_speed_kmh));
        EXPECT_LT(stat_share(CarStat::top_speed, s.top_speed_kmh), 1.f) << "vehicle " << n << " not upgraded";
    }
    EXPECT_GE(top_speeds.size(), 4u);
    EXPECT_GE(pulls.size(), 4u);
    EXPECT_FLOAT_EQ(best_share, 1.f);
}

TEST_F(CarStatsOfTheGarage, TheStoredLevelsAreTheOnesShown) {
    const float before = stored_vehicle_stats(2).top_speed_kmh;
    prefs().set_int(pref_keys::weapon_stat(2, "engine"), 3);
    EXPECT_NEAR(stored_vehicle_stats(2).top_speed_kmh, before * 1.16f, 0.5f);
    EXPECT_FLOAT_EQ(stored_vehicle_stats(1).top_speed_kmh, vehicle_stats(1, {}).top_speed_kmh)
        << "other cars untouched";
}

TEST_F(CarStatsOfTheGarage, EveryUpgradeStepChangesWhatItChangesByEightToTenPercent) {
    for (int n = 1; n <= garage_vehicles; ++n) {
        const CarFile* file = car_file("vehicle_" + std::to_string(n));
        ASSERT_NE(file, nullptr) << n;
        for (const auto& [stat, values] : file->upgrades)
            for (const auto& [value, factors] : values) {
                ASSERT_EQ(factors.size(), size_t(top_upgrade_level)) << n << " " << stat << " " << value;
                for (size_t i = 1; i < factors.size(); ++i) {
                    // Each step moves the value by 8-10 % of where it began (less drain is a bigger tank).
                    const float step = std::abs(factors[i] - factors[i - 1]);
                    EXPECT_GE(step, 0.075f) << n << " " << stat << " " << value << " step " << i;
                    EXPECT_LE(step, 0.105f) << n << " " << stat << " " << value << " step " << i;
                }
            }
    }
}

}  // namespace
}  // namespace velkaro
