/*
 * Checks that costly parts of the car model act only on their scheduled steps. The anti-roll and
 * turbo tests drive twin cars that differ in one figure and require equal motion up to step 239,
 * so the first difference must come from step 240. The torque curve and rev limiter tests instead
 * watch one car and note on which step its state changes. Steps are counted from the creation of
 * the car, so extra steps during setup would shift the expected numbers.
 */
#include <gtest/gtest.h>

#include <vector>

#include "car_twins.hpp"

namespace velkaro {
namespace {

using test::step;
using test::TestCar;
using test::Turning;
using test::Twins;

TEST(CarUpkeep, AntiRollActsOnlyOnEvery240thStep) {
    CarTuning stiff = CarTuning::preset("hatchback");
    stiff.anti_roll_stiffness = 60000;
    CarTuning none = stiff;
    none.anti_roll_stiffness = 0;
    Twins twins(stiff, none);
    // Into a long left-hand bend, so that the body leans on its right springs.
    for (int i = 1; i < 240; ++i) {
        // Steering starts on step 101, which gives the body 139 steps to lean before step 240. On
        // a level car the bar would have next to nothing to push against, and the twins would stay
        // alike.
        twins.drive(0.6f, i > 100 ? -0.5f : 0);
        ASSERT_TRUE(twins.alike()) << "step " << i;
    }
    twins.drive(0.6f, -0.5f);
    EXPECT_FALSE(twins.alike()) << "the bar pushed on step 240";
}

TEST(CarUpkeep, TurboSpoolsOnlyOnEvery240thStep) {
    CarTuning turbo = CarTuning::preset("sports");
    CarTuning plain = turbo;
    plain.turbo_boost = 0;
    Twins twins(turbo, plain);
    for (int i = 1; i < 240; ++i) {
        twins.drive(1, 0);
        ASSERT_TRUE(twins.alike()) << "step " << i;
        ASSERT_EQ(twins.car_a->model.turbo_boost(), 0);
    }
    twins.drive(1, 0);
    EXPECT_GT(twins.car_a->model.turbo_boost(), 0.5f);
    // The boost is first there on step 240, so the cars need these 2 further seconds to draw apart
    // in speed.
    for (int i = 0; i < 100; ++i) twins.drive(1, 0);
    EXPECT_GT(twins.car_a->model.speed_kmh(), twins.car_b->model.speed_kmh() + 2) << "boost pulls harder";
}

struct RebuildCase {
    const char* label;
    CarRole role;
    bool race_begun;
    int steps_until_new_gearing;  // 0: never within 480 steps
};

void PrintTo(const RebuildCase& c, std::ostream* os) { *os << c.label; }

class TorqueCurveRebuild : public testing::TestWithParam<RebuildCase> {};

TEST_P(TorqueCurveRebuild, BringsANewFinalDriveToTheEngineOnSchedule) {
    const RebuildCase& c = GetParam();
    PhysicsWorld world;
    test::add_ground(world);
    TestCar car(world, CarTuning::preset("hatchback"), {0, 0, -500});
    car.model.set_role(c.role);
    // The parameter outlives the test body, so holding it by reference is sound for as long as the
    // car is stepped.
    car.model.set_race_begun_hook([&c] { return c.race_begun; });
    for (int i = 0; i < 100; ++i) step(world, {&car.model});  // steps 1..100 of the schedule

    CarTuning shorter = car.model.tuning();
    shorter.final_drive *= 2;
    car.model.set_tuning(shorter);
    EXPECT_EQ(car.model.tuning().final_drive, shorter.final_drive) << "the tuning itself is taken at once";
    // Read after set_tuning, yet still the old gearing: the drivetrain takes up the new final
    // drive only at a rebuild.
    const float old_rpm = car.model.drivetrain().rpm_at(2, 10);
    int changed_after = 0;
    // 100 steps are already counted, so the rebuild on step 240 comes 140 steps later, while a
    // player in the race gets it on the next step. If none comes, changed_after stays 0.
    for (int i = 1; i <= 480 && changed_after == 0; ++i) {
        step(world, {&car.model});
        if (car.model.drivetrain().rpm_at(2, 10) != old_rpm) {
            changed_after = i;
            EXPECT_FLOAT_EQ(car.model.drivetrain().rpm_at(2, 10), 2 * old_rpm);
        }
    }
    EXPECT_EQ(changed_after, c.steps_until_new_gearing);
}

INSTANTIATE_TEST_SUITE_P(CarUpkeep, TorqueCurveRebuild,
                         testing::Values(RebuildCase{"player_racing", CarRole::player, true, 1},
                                         RebuildCase{"computer_racing", CarRole::computer, true, 140},
                                         RebuildCase{"player_on_grid", CarRole::player, false, 140},
                                         RebuildCase{"neither_racing", CarRole::none, true, 0}),
                         test::CaseLabel());

TEST(CarUpkeep, RevLimiterCutsFuelOnlyWhenItsCounterFires) {
    CarTuning one_gear = CarTuning::preset("hatchback");
    // With a single gear the car cannot shift up and away from the limiter. The shift point comes
    // down along with max_rpm, as one above it would be an invalid tuning.
    one_gear.gear_ratios = {1.4f};
    one_gear.max_rpm = 4000;
    one_gear.shift_up_rpm = 4000;
    PhysicsWorld world;
    test::add_ground(world, 1200);
    TestCar car(world, one_gear, {0, 0, -1100});
    car.model.set_throttle(1);
    std::vector<int> changes;
    bool cut = false;
    for (int i = 1; i <= 1200; ++i) {
        step(world, {&car.model});
        // Notes each step on which the cut switches on or off, not each step it lasts.
        if (car.model.fuel_cut() != cut) {
            cut = car.model.fuel_cut();
            changes.push_back(i);
            if (cut) {
                EXPECT_GE(car.model.rpm(), one_gear.max_rpm * 0.99f);
            }
        }
    }
    // Without two changes the loop below could pass on an empty list.
    ASSERT_GE(changes.size(), 2u) << "the engine ran into the limiter and came back";
    for (int at : changes) EXPECT_EQ(at % 240, 0) << "changed on step " << at;
}

}  // namespace
}  // namespace velkaro
