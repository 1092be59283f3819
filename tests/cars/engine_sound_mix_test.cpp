/*
 * Feeds revs and throttle load to engine_sound_mix and checks the gain and pitch it returns for
 * three layers: a low loop, a high loop and a coasting loop. The tests fix how the low and high
 * loops share the sound as the revs climb, how both give way when the load drops, and the range
 * that holds for odd input. A separate last test checks which ground a material name stands for.
 * Both functions are called directly with plain values, so no engine or fixture is needed.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "platform/cars/engine_sound_mix.hpp"

namespace velkaro {
namespace {

// Adds the two driven loops by power: gains of 0.6 and 0.8 give 1. The coasting layer is left out,
// so the result drops when that layer takes over.
float loudness(const EngineSoundMix& m) { return std::sqrt(m.low.gain * m.low.gain + m.high.gain * m.high.gain); }

TEST(EngineSoundMix, EachLoopIsPitchedFromTheRevsItWasMadeAt) {
    const EngineSoundMix at_low = engine_sound_mix(engine_low_rpm, 1.f);
    EXPECT_FLOAT_EQ(at_low.low.pitch, 1.f);
    EXPECT_FLOAT_EQ(at_low.off.pitch, 1.f);
    const EngineSoundMix at_high = engine_sound_mix(engine_high_rpm, 1.f);
    EXPECT_FLOAT_EQ(at_high.high.pitch, 1.f);
    // Both layers sound the same note wherever they overlap.
    const EngineSoundMix between = engine_sound_mix(3400.f, 1.f);
    // A loop's pitch times the revs it was made at gives the revs it sounds like; the two loops
    // may differ by 1 rpm at the most.
    EXPECT_NEAR(between.low.pitch * engine_low_rpm, between.high.pitch * engine_high_rpm, 1.f);
}

TEST(EngineSoundMix, TheHighLoopTakesOverAsTheRevsClimbWithoutADip) {
    struct Case {
        float rpm;
        float low_share_above;  // the low loop's share of the two is above this
        float low_share_below;
    };
    // The bounds are compared strictly, so they lie 0.01 outside the exact shares: a share of 1
    // has to be below 1.01 and a share of 0 above -0.01.
    const Case cases[] = {{900.f, 0.99f, 1.01f},
                          {2000.f, 0.99f, 1.01f},
                          {3500.f, 0.3f, 0.9f},
                          {5000.f, -0.01f, 0.01f},
                          {7000.f, -0.01f, 0.01f}};
    const float full = loudness(engine_sound_mix(1000.f, 1.f));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rpm);
        const EngineSoundMix m = engine_sound_mix(c.rpm, 1.f);
        // If both gains were zero this would be NaN, and both comparisons below would fail.
        const float share = m.low.gain / (m.low.gain + m.high.gain);
        EXPECT_GT(share, c.low_share_above);
        EXPECT_LT(share, c.low_share_below);
        EXPECT_NEAR(loudness(m), full, 0.01f);
    }
}

TEST(EngineSoundMix, LiftingTheThrottleHandsTheEngineToTheCoastingLoop) {
    const EngineSoundMix driven = engine_sound_mix(3000.f, 1.f);
    const EngineSoundMix coasting = engine_sound_mix(3000.f, 0.f);
    EXPECT_FLOAT_EQ(driven.off.gain, 0.f);
    EXPECT_GT(coasting.off.gain, 0.5f);
    EXPECT_LT(loudness(coasting), 0.5f * loudness(driven));
    // Lifting changes who is heard, not the note.
    EXPECT_FLOAT_EQ(coasting.low.pitch, driven.low.pitch);
}

// NaN is false in every ordering comparison and can slip through a plain clamp, so each value is
// tested for being finite as well as for its range.
TEST(EngineSoundMix, OddInputStaysInRange) {
    for (float rpm : {-500.f, 0.f, 20000.f, NAN, INFINITY}) {
        for (float load : {-1.f, 2.f, NAN}) {
            const EngineSoundMix m = engine_sound_mix(rpm, load);
            for (const EngineLayerLevel& l : {m.low, m.high, m.off}) {
                EXPECT_TRUE(std::isfinite(l.gain) && l.gain >= 0.f && l.gain <= 1.f) << rpm << " " << load;
                EXPECT_TRUE(std::isfinite(l.pitch) && l.pitch >= 0.4f && l.pitch <= 2.2f) << rpm << " " << load;
            }
        }
    }
}

}  // namespace
}  // namespace velkaro

#include "platform/cars/car_sounds.hpp"

namespace velkaro {
namespace {

TEST(GroundSound, TheWorldsMaterialsSoundAsTheirGround) {
    // The first word of a name does not settle the ground: road_asphalt, road_dusty and road_snow
    // give three different results, as do ground_city, ground_meadow and ground_sand.
    const std::pair<const char*, Ground> cases[] = {{"road_asphalt", Ground::tarmac},
                                                    {"kerb", Ground::tarmac},
                                                    {"ground_city", Ground::tarmac},
                                                    {"ground_meadow", Ground::grass},
                                                    {"grass_verge", Ground::grass},
                                                    {"ground_sand", Ground::sand},
                                                    {"road_dusty", Ground::sand},
                                                    {"sand_dark", Ground::sand},
                                                    {"ground_snow", Ground::snow},
                                                    {"road_snow", Ground::snow},
                                                    {"", Ground::tarmac}};
    for (const auto& [material, ground] : cases) EXPECT_EQ(ground_of(material), ground) << material;
}

}  // namespace
}  // namespace velkaro
