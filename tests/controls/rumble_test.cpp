// The pad's rumble: the strongest shake asked for in a frame is the one the
// window plays, once; nothing too weak or too short is asked at all.
#include <gtest/gtest.h>

#include "platform/rumble.hpp"

namespace velkaro {
namespace {

TEST(Rumble, TheStrongestShakeOfAFrameIsPlayedOnce) {
    take_rumble();
    request_rumble(0.25f, 0.1f);
    request_rumble(0.8f, 0.3f);
    request_rumble(0.5f, 1.f);
    const auto shake = take_rumble();
    ASSERT_TRUE(shake.has_value());
    EXPECT_FLOAT_EQ(shake->strength, 0.8f);
    EXPECT_FLOAT_EQ(shake->seconds, 0.3f);
    EXPECT_FALSE(take_rumble().has_value()) << "taken, it is gone";

    request_rumble(3.f, 0.2f);
    EXPECT_FLOAT_EQ(take_rumble()->strength, 1.f) << "held to full";
    request_rumble(0.f, 1.f);
    request_rumble(0.5f, 0.f);
    EXPECT_FALSE(take_rumble().has_value()) << "no strength or no time: no shake";
}

}  // namespace
}  // namespace velkaro
