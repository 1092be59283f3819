// Rotations from and to angles in degrees (yaw about y, pitch about x, roll about z).
#include <gtest/gtest.h>

#include "platform/math.hpp"

namespace velkaro {
namespace {

// Compares each component by itself, so a failure tells which axis is off.
void expect_near(const Vec3& actual, const Vec3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The three angles stand in the order x, y, z, that is pitch, yaw, roll. Each case turns one axis
// by 90 degrees, which fixes the sign of each turn.
TEST(Angles, SingleTurnsMoveTheAxesAsExpected) {
    // +z is forward, y is up.
    expect_near(quat_from_euler_degrees({0, 90, 0}) * Vec3(0, 0, 1), {1, 0, 0});
    expect_near(quat_from_euler_degrees({90, 0, 0}) * Vec3(0, 0, 1), {0, -1, 0});  // nose down
    expect_near(quat_from_euler_degrees({0, 0, 90}) * Vec3(1, 0, 0), {0, 1, 0});
}

TEST(Angles, ReadBackInZeroTo360) {
    struct Case {
        Vec3 given, read;
    };
    // Angles below zero come back with 360 added: a yaw of -90 reads as 270 and a pitch of -30 as
    // 330.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},           {{10, 20, 30}, {10, 20, 30}},     {{0, 90, 0}, {0, 90, 0}},
        {{0, -90, 0}, {0, 270, 0}},       {{-30, 200, 45}, {330, 200, 45}}, {{45, 0, 350}, {45, 0, 350}},
        {{0, 359.5f, 0}, {0, 359.5f, 0}}, {{80, 120, 10}, {80, 120, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.given.x << "," << c.given.y << "," << c.given.z);
        const Vec3 read = euler_degrees(quat_from_euler_degrees(c.given));
        expect_near(read, c.read, 1e-2f);
        for (float v : {read.x, read.y, read.z}) {
            // The tolerance above would let -0.005 pass for 0, so the range is checked by itself:
            // 0 is allowed and 360 is not.
            EXPECT_GE(v, 0.f);
            EXPECT_LT(v, 360.f);
        }
    }
}

TEST(Angles, StraightUpOrDownStillRotatesTheSame) {
    // At a pitch of 90 or -90 degrees yaw and roll turn about the same line, so many sets of
    // angles give one rotation and those read back may differ from those given. The rotations are
    // compared instead, by what they do to the three axes.
    for (Vec3 given : {Vec3(90, 30, 0), Vec3(-90, 200, 0), Vec3(90, 0, 40)}) {
        const Quat q = quat_from_euler_degrees(given);
        const Quat back = quat_from_euler_degrees(euler_degrees(q));
        for (Vec3 axis : {Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 1)}) expect_near(back * axis, q * axis, 1e-3f);
    }
}

// A car turned to a heading faces the direction the heading was read from.
TEST(Angles, HeadingOfADirectionIsTheYawThatFacesIt) {
    struct Case {
        Vec3 direction;
        float heading;
    };
    // The heading grows from +z towards +x and ignores height: (-1, 0, 1) lies 45 degrees to the
    // other side and reads 315, and (3, 5, 3) reads 45 whatever its y.
    const Case cases[] = {
        {{0, 0, 1}, 0}, {{1, 0, 0}, 90}, {{0, 0, -1}, 180}, {{-1, 0, 0}, 270}, {{-1, 0, 1}, 315}, {{3, 5, 3}, 45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.direction.x << "," << c.direction.z);
        const float heading = heading_degrees(c.direction);
        EXPECT_NEAR(heading, c.heading, 1e-3f);
        // A turned unit vector keeps length 1 and stays level, so the direction must lose its
        // height and be normalised before the two can match: (3, 5, 3) becomes about (0.707, 0,
        // 0.707).
        const Vec3 flat = glm::normalize(Vec3(c.direction.x, 0, c.direction.z));
        expect_near(quat_from_euler_degrees({0, heading, 0}) * Vec3(0, 0, 1), flat);
    }
}

}  // namespace
}  // namespace velkaro
