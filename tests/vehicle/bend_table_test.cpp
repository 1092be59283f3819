#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/vehicle/bend_table.hpp"
#include "platform/vehicle/loop_path.hpp"

namespace velkaro {
namespace {

// A stadium: two straights of 100 m joined by half circles of radius 30 m,
// points every few metres as a generated circuit has them.
std::vector<Vec3> stadium() {
    std::vector<Vec3> points;
    for (float z = 0; z < 100; z += 4) points.push_back({0, 0, z});
    for (int k = 0; k < 24; ++k) {
        const float a = std::numbers::pi_v<float> * float(k) / 24;
        points.push_back({30 - 30 * std::cos(a), 0, 100 + 30 * std::sin(a)});
    }
    for (float z = 100; z > 0; z -= 4) points.push_back({60, 0, z});
    for (int k = 0; k < 24; ++k) {
        const float a = std::numbers::pi_v<float> * float(k) / 24;
        points.push_back({30 + 30 * std::cos(a), 0, -30 * std::sin(a)});
    }
    return points;
}

TEST(BendTable, AgreesWithTheLoopEverywhereRoundIt) {
    const LoopPath path(stadium());
    const BendTable table(path, 8);
    float worst = 0;
    for (float along = -path.length(); along < 2 * path.length(); along += 0.37f)
        worst = std::max(worst, std::abs(table.at(along) - path.bend_at(along, 8)));
    // Bends here are 0 or about 1/30; where one meets the other the table
    // blends over a metre.
    EXPECT_LT(worst, 0.012f);
}

TEST(BendTable, TellsStraightsFromBends) {
    const LoopPath path(stadium());
    const BendTable table(path, 8);
    EXPECT_NEAR(table.at(50), 0, 1e-4f) << "the middle of the first straight";
    const float mid_bend = 100 + 15 * std::numbers::pi_v<float>;
    EXPECT_NEAR(table.at(mid_bend), 1.f / 30, 0.002f);
    EXPECT_FLOAT_EQ(table.at(mid_bend - path.length()), table.at(mid_bend)) << "distances wrap round the loop";
}

}  // namespace
}  // namespace velkaro
