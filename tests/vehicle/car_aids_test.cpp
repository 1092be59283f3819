/*
 * Compares driving aids by running two cars that differ in a single tuning value. Each car has a
 * world of its own, and both get the same inputs, so a difference in speed, turning or spin comes
 * from that one value. The tests first bring the pair up to speed in a straight line, then provoke
 * a slide and compare the outcome.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "car_twins.hpp"

namespace velkaro {
namespace {

using test::step;
using test::TestCar;
using test::Turning;
using test::Twins;

TEST(CarAids, TractionControlHoldsTheEngineBackWhileTheDrivenWheelsSlide) {
    CarTuning with = CarTuning::preset("muscle");
    with.traction_control = 1;
    CarTuning without = with;
    without.traction_control = 0;
    Twins twins(with, without);
    while (twins.car_a->model.speed_kmh() < 40) twins.drive(1, 0);
    // The twins have to enter the turn at the same speed, otherwise the comparisons after it would
    // prove nothing about the aid.
    ASSERT_NEAR(twins.car_a->model.speed_kmh(), twins.car_b->model.speed_kmh(), 0.5f) << "gripping, no difference";
    // Full lock at full throttle: the tyres are past their grip.
    Turning turning_with(twins.car_a->model), turning_without(twins.car_b->model);
    for (int i = 0; i < 150; ++i) {
        twins.drive(1, 1);
        turning_with.update();
        turning_without.update();
    }
    EXPECT_LT(twins.car_a->model.speed_kmh(), twins.car_b->model.speed_kmh() - 5) << "less power";
    EXPECT_GT(turning_with.degrees, turning_without.degrees) << "more grip left for turning";
}

TEST(CarAids, ALooseTailSwingsRoundFurtherInAHandbrakeTurn) {
    CarTuning loose = CarTuning::preset("muscle");
    loose.drift_rear_grip = 0.3f;
    CarTuning planted = loose;
    planted.drift_rear_grip = 1;
    Twins twins(loose, planted);
    while (twins.car_a->model.speed_kmh() < 60) twins.drive(1, 0);
    Turning turning_loose(twins.car_a->model), turning_planted(twins.car_b->model);
    for (int i = 0; i < 40; ++i) {
        twins.drive(0, 0.4f, 1);
        turning_loose.update();
        turning_planted.update();
    }
    // The loose car must lead by more than 10 degrees, so a tiny numerical difference does not
    // pass.
    EXPECT_GT(turning_loose.degrees, turning_planted.degrees + 10);
    EXPECT_GT(twins.car_a->model.skid(), 0.3f);
}

TEST(CarAids, StabilityControlCatchesASpinningCar) {
    CarTuning with = CarTuning::preset("sports");
    with.stability_control = 1;
    CarTuning without = with;
    without.stability_control = 0;
    Twins twins(with, without);
    while (twins.car_a->model.speed_kmh() < 80) twins.drive(1, 0);
    // A knock sets both cars spinning while their wheels point straight ahead.
    twins.world_a.set_angular_velocity(twins.car_a->body, {0, 1.5f, 0});
    // Both bodies get the same spin of 1.5 radians per second about the vertical axis, roughly 86
    // degrees per second.
    twins.world_b.set_angular_velocity(twins.car_b->body, {0, 1.5f, 0});
    for (int i = 0; i < 15; ++i) twins.drive(0, 0);
    const float spin_with = std::abs(twins.world_a.angular_velocity(twins.car_a->body).y);
    const float spin_without = std::abs(twins.world_b.angular_velocity(twins.car_b->body).y);
    // If the car without the aid still spins at 1.0, the other has to be below 0.7.
    EXPECT_LT(spin_with, spin_without * 0.7f);
}

}  // namespace
}  // namespace velkaro
