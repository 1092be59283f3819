/*
 * Checks the geometry of a closed path measured on the ground: lengths, positions, nearest places
 * and bends. Most expected values come from a square with sides of 10, where distances along the
 * loop can be worked out by hand. Circles and a rounded circuit supply bends of known radius.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/vehicle/loop_path.hpp"
#include "vehicle_track.hpp"

namespace velkaro {
namespace {

const std::vector<Vec3> square = {{0, 0, 0}, {0, 0, 10}, {10, 0, 10}, {10, 0, 0}};

TEST(LoopPath, MeasuresTheClosedLoopOnTheGround) {
    std::vector<Vec3> hilly = square;
    hilly[2].y = 50;  // heights do not add length
    const LoopPath path(hilly);
    EXPECT_FLOAT_EQ(path.length(), 40);
    EXPECT_FLOAT_EQ(path.distance_at_point(2), 20);
    // Indices wrap both ways: with four points, 5 means 1 and -1 means 3.
    EXPECT_EQ(path.point(5), hilly[1]);
    EXPECT_EQ(path.point(-1), hilly[3]);
}

TEST(LoopPath, PositionsAndDirectionsWrapRoundTheLoop) {
    const LoopPath path(square);
    EXPECT_EQ(path.position_at(5), Vec3(0, 0, 5));
    EXPECT_EQ(path.position_at(45), Vec3(0, 0, 5));
    // On a loop of 40, -5 is the same as 35: half way along the side from (10, 0, 0) back to the
    // start.
    EXPECT_EQ(path.position_at(-5), Vec3(5, 0, 0)) << "back along the closing side";
    EXPECT_EQ(path.direction_at(15), Vec3(1, 0, 0));
    EXPECT_EQ(path.direction_at(35), Vec3(-1, 0, 0));
}

TEST(LoopPath, FindsTheNearestPlaceWithinTheSearchedSegments) {
    const LoopPath path(square);
    // A segment has the number of the point it ends at. This spot is 2 outside the side at x = 10
    // and 6 along it from z = 10, so along is 20 + 6 = 26.
    const LoopPath::Place beside = path.nearest({12, 0, 4}, 0, path.size());
    EXPECT_EQ(beside.segment, 3) << "the side from point 2 to point 3";
    EXPECT_FLOAT_EQ(beside.along, 26);
    EXPECT_FLOAT_EQ(beside.offset, 2);
    const LoopPath::Place closing = path.nearest({5, 0, -1}, 0, 1);
    EXPECT_EQ(closing.segment, 0) << "the closing side ends at point 0";
    EXPECT_FLOAT_EQ(closing.along, 35);
    // The search starts at segment 1 and covers one segment, so the nearer side 3 is not
    // considered.
    const LoopPath::Place only_first_side = path.nearest({12, 0, 4}, 1, 1);
    EXPECT_EQ(only_first_side.segment, 1);
}

struct BendCase {
    const char* label;
    float spacing;
};

void PrintTo(const BendCase& c, std::ostream* os) { *os << c.label; }

class CircleBend : public testing::TestWithParam<BendCase> {};

TEST_P(CircleBend, IsOneOverTheRadiusWhateverThePointSpacing) {
    const float radius = 40;
    std::vector<Vec3> circle;
    // The cast rounds down: a circumference of 251.3 gives 251 points at spacing 1 and 20 at
    // spacing 12.
    const int n = static_cast<int>(2 * std::numbers::pi_v<float> * radius / GetParam().spacing);
    for (int i = 0; i < n; ++i) {
        const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(n);
        circle.push_back({radius * std::cos(a), 0, radius * std::sin(a)});
    }
    const LoopPath path(circle);
    for (float along = 0; along < path.length(); along += 7)
        EXPECT_NEAR(path.bend_at(along, 8), 1 / radius, 0.15f / radius) << "at " << along;
}

INSTANTIATE_TEST_SUITE_P(LoopPath, CircleBend, testing::Values(BendCase{"dense", 1}, BendCase{"sparse", 12}),
                         test::CaseLabel());

TEST(LoopPath, StraightsDoNotBendAndCornersDo) {
    const LoopPath path(test::rounded_circuit(300, 150, 35, 5));
    EXPECT_NEAR(path.bend_at(20, 8), 0, 1e-4f) << "up the left side";
    // The middle of the first corner: 40 to the end of the left side, then half of a quarter
    // circle of radius 35, about 27.5, which makes 67.5.
    const float corner = path.distance_at_point(0) + (75 - 35) + 35 * std::numbers::pi_v<float> / 4;
    EXPECT_NEAR(path.bend_at(corner, 8), 1 / 35.f, 0.2f / 35);
}

TEST(LoopPath, RefusesPathsACarCannotFollow) {
    EXPECT_FALSE(LoopPath::usable({}));
    EXPECT_FALSE(LoopPath::usable({{1, 0, 1}}));
    EXPECT_FALSE(LoopPath::usable({{1, 0, 1}, {1, 5, 1}})) << "one spot on the ground";
    EXPECT_FALSE(LoopPath::usable({{0, 0, 0}, {std::nanf(""), 0, 3}}));
    // Two points apart on the ground are enough for a loop, out and back.
    EXPECT_TRUE(LoopPath::usable({{0, 0, 0}, {0, 0, 3}}));
}

}  // namespace
}  // namespace velkaro
