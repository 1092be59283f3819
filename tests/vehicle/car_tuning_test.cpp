/*
 * Checks the figures that describe a car: the presets, the torque curve lookup and the validation
 * that returns a message for a bad tuning. The validation tests share one pattern: copy a good
 * preset, spoil a single figure through a function from a table, and look at what problem()
 * returns. The last test walks the table of allowed ranges itself and holds the presets against
 * it, so ranges and presets have to be changed together.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "platform/vehicle/car_tuning.hpp"

namespace velkaro {
namespace {

// Both tests that loop over the presets take their cars from this list, so a new preset is covered
// by them only once it is named here.
std::vector<CarTuning> presets() {
    return {CarTuning::preset("hatchback"), CarTuning::preset("muscle"), CarTuning::preset("sports"),
            CarTuning::preset("truck")};
}

TEST(CarTuning, EveryPresetIsDrivable) {
    for (const CarTuning& t : presets()) EXPECT_EQ(t.problem(), std::nullopt) << t.name;
}

TEST(CarTuning, PresetsDifferInCharacter) {
    const CarTuning hatch = CarTuning::preset("hatchback"), muscle = CarTuning::preset("muscle"),
                    sports = CarTuning::preset("sports"), truck = CarTuning::preset("truck");
    EXPECT_EQ(hatch.driven, DrivenWheels::front);
    EXPECT_EQ(muscle.driven, DrivenWheels::rear);
    EXPECT_EQ(sports.driven, DrivenWheels::all);
    // The three speed checks form a chain from sports through muscle and hatchback down to truck,
    // so retuning one car past its neighbour breaks it.
    EXPECT_GT(sports.max_speed_kmh, muscle.max_speed_kmh);
    EXPECT_GT(muscle.max_speed_kmh, hatch.max_speed_kmh);
    EXPECT_GT(hatch.max_speed_kmh, truck.max_speed_kmh);
    EXPECT_GT(truck.mass_kg, muscle.mass_kg);
    EXPECT_GT(sports.turbo_boost, 0);
    EXPECT_LT(muscle.drift_rear_grip, hatch.drift_rear_grip);
}

TEST(CarTuning, TorqueIsInterpolatedAndFlatBeyondTheEnds) {
    CarTuning t;
    t.torque_curve = {{1000, 100}, {3000, 300}, {5000, 200}};
    EXPECT_FLOAT_EQ(t.torque_at(500), 100);
    // 2000 is half way from 1000 to 3000, giving 100 + 0.5 * 200 = 200. In the same way 4000 gives
    // 300 - 0.5 * 100 = 250.
    EXPECT_FLOAT_EQ(t.torque_at(2000), 200);
    EXPECT_FLOAT_EQ(t.torque_at(4000), 250);
    EXPECT_FLOAT_EQ(t.torque_at(9000), 200);
}

// One way to break a tuning: spoil changes it in place, and what labels the case in a failure
// message.
struct BadTuning {
    const char* what;
    std::function<void(CarTuning&)> spoil;
};

TEST(CarTuning, ProblemsAreNamed) {
    // The functions index the curve and the gears directly, so the hatchback preset needs at least
    // three torque points and two gears.
    const BadTuning cases[] = {
        {"no mass", [](CarTuning& t) { t.mass_kg = 0; }},
        {"nan mass", [](CarTuning& t) { t.mass_kg = std::nanf(""); }},
        {"flat body", [](CarTuning& t) { t.half_extents.y = 0; }},
        {"axles swapped", [](CarTuning& t) { std::swap(t.front_axle_z, t.rear_axle_z); }},
        {"one torque point", [](CarTuning& t) { t.torque_curve.resize(1); }},
        {"rpms falling", [](CarTuning& t) { t.torque_curve[1].rpm = t.torque_curve[0].rpm; }},
        {"negative torque", [](CarTuning& t) { t.torque_curve[2].torque_nm = -5; }},
        {"no gears", [](CarTuning& t) { t.gear_ratios.clear(); }},
        {"gears rising", [](CarTuning& t) { t.gear_ratios[1] = t.gear_ratios[0] + 1; }},
        {"shift above limiter", [](CarTuning& t) { t.shift_up_rpm = t.max_rpm + 100; }},
        {"shift bands crossed", [](CarTuning& t) { t.shift_down_rpm = t.shift_up_rpm; }},
        {"no max speed", [](CarTuning& t) { t.max_speed_kmh = 0; }},
        {"aid above one", [](CarTuning& t) { t.traction_control = 1.5f; }},
        {"negative brake", [](CarTuning& t) { t.brake_force = -1; }},
        {"steer lock too wide", [](CarTuning& t) { t.steer_degrees = 95; }},
    };
    for (const BadTuning& c : cases) {
        // A fresh copy for each case keeps one spoiled figure from hiding the next.
        CarTuning t = CarTuning::preset("hatchback");
        c.spoil(t);
        const auto problem = t.problem();
        // Has to be an ASSERT, since the next check reads through the optional.
        ASSERT_TRUE(problem.has_value()) << c.what;
        EXPECT_FALSE(problem->empty()) << c.what;
    }
}

struct FarFigure {
    const char* what;
    std::function<void(CarTuning&)> spoil;
    const char* named;  // the field, its value and its range
};

// Figures no car has, though finite, are refused naming field, value and
// range: they would leave the car at NaN or stuck on the grid.
TEST(CarTuning, FiguresPastTheirPhysicalRangeAreNamedWithValueAndRange) {
    // Messages count points and gears from 1, so spoiling torque_curve[1] is reported as point 2.
    const FarFigure cases[] = {
        {"torque of a rocket", [](CarTuning& t) { t.torque_curve[1].torque_nm = 1e20f; },
         "\"torque_curve\" point 2 torque is 1e+20, outside 0 to 20000 N m"},
        {"torque past a float", [](CarTuning& t) { t.torque_curve[0].torque_nm = INFINITY; },
         "\"torque_curve\" point 1 torque is inf"},
        {"mass of a ship", [](CarTuning& t) { t.mass_kg = 1e9f; }, "\"mass_kg\" is 1e+09, outside 50 to 100000 kg"},
        {"gear of a clock", [](CarTuning& t) { t.gear_ratios[0] = 1e30f; }, "\"gear_ratios\" gear 1 is 1e+30"},
        {"body of a building", [](CarTuning& t) { t.half_extents.z = 500; }, "\"half_extents\" is 500"},
        {"brakes of a train", [](CarTuning& t) { t.brake_force = 1e12f; }, "\"brake_force\" is 1e+12, outside 0 to"},
        {"nan grip", [](CarTuning& t) { t.rear_grip = std::nanf(""); }, "\"rear_grip\" is nan"},
    };
    for (const FarFigure& c : cases) {
        CarTuning t = CarTuning::preset("hatchback");
        c.spoil(t);
        // Position 0 means that the message begins with the expected text, so a table entry may
        // leave off the end. A tuning without a problem turns into "none", in which the text is
        // not found, and the case fails.
        EXPECT_EQ(t.problem().value_or("none").find(c.named), 0u) << c.what << ": " << t.problem().value_or("none");
    }
}

// Every figure of a car file has a range, and the cars we ship lie within.
TEST(CarTuning, EveryFigureHasARangeThatHoldsThePresets) {
    for (const TuningFigure& f : tuning_figures()) {
        EXPECT_LT(f.least, f.most) << f.name;
        for (const CarTuning& t : presets()) {
            // f.member is a pointer to a member, which lets one loop read each listed field from
            // each car. Both ends of a range are allowed values.
            EXPECT_GE(t.*f.member, f.least) << t.name << " " << f.name;
            EXPECT_LE(t.*f.member, f.most) << t.name << " " << f.name;
        }
    }
    EXPECT_EQ(tuning_figure("mass_kg")->member, &CarTuning::mass_kg);
    // An unknown name yields null, so a caller has to test the result before reading through it.
    EXPECT_EQ(tuning_figure("horsepower"), nullptr);
}

}  // namespace
}  // namespace velkaro
