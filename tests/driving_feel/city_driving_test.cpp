// Free driving in both cities with the keyboard, as a new player does the
// moment the city opens: the throttle moves the car, the brake stops it.
#include <gtest/gtest.h>

#include "platform/cars/vehicle_controller.hpp"
#include "platform/input.hpp"
#include "platform/store/prefs.hpp"
#include "support/game_scenes.hpp"

namespace velkaro {
namespace {

class CityDriving : public test::GameScenes, public ::testing::WithParamInterface<const char*> {
protected:
    CityDriving() { prefs().set_int("weapon_sel_1", 1); }
    void hold(std::set<std::string> keys) { engine.input().keys_held = std::move(keys); }
};

TEST_P(CityDriving, TheThrottleMovesTheCarAndTheBrakeStopsIt) {
    ASSERT_TRUE(engine.scenes().load(GetParam()));
    run(1.f);
    GameObject* car = engine.find("Player Car");
    ASSERT_NE(car, nullptr);
    auto* controller = car->get_component<VehicleController>();
    ASSERT_NE(controller, nullptr);
    const Vec3 start = car->position();
    hold({"up"});
    run(3.f);
    EXPECT_GT(controller->speed_kmh(), 30.f);
    EXPECT_GT(length(car->position() - start), 10.f) << "the car stood still under throttle";
    hold({"down"});
    run(4.f);
    EXPECT_LT(controller->speed_kmh(), 5.f);
}

INSTANTIATE_TEST_SUITE_P(Cities, CityDriving, ::testing::Values("2", "3"));

}  // namespace
}  // namespace velkaro
