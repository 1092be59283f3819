// The one dead zone of sticks: the touch stick's and the gamepad's.
#include <gtest/gtest.h>

#include "platform/input.hpp"

namespace velkaro::test {
namespace {

TEST(DeadZone, RestingWobbleIsNothingAndFullTravelIsOne) {
    struct Case {
        float reading, dead_zone, expected;
    };
    for (const Case c : {Case{0.f, 0.1f, 0.f}, Case{0.1f, 0.1f, 0.f}, Case{-0.14f, 0.15f, 0.f}, Case{0.55f, 0.1f, 0.5f},
                         Case{-0.575f, 0.15f, -0.5f}, Case{1.f, 0.1f, 1.f}, Case{-1.f, 0.15f, -1.f},
                         Case{1.3f, 0.15f, 1.f}, Case{-2.f, 0.1f, -1.f}})
        EXPECT_NEAR(outside_dead_zone(c.reading, c.dead_zone), c.expected, 1e-6f)
            << c.reading << " with a dead zone of " << c.dead_zone;
}

}  // namespace
}  // namespace velkaro::test
