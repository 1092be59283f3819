// The dashboard shows the player's car's speed and fills the speed bar with
// it, the player's car being the last one the game marks as such.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "driving_fixture.hpp"
#include "platform/cars/dashboard.hpp"
#include "platform/reflection.hpp"
#include "platform/ui.hpp"

namespace velkaro {
namespace {

// Builds cars with a chosen mark and top speed, then a panel with a text and a bar, and reads back
// what the dashboard writes into them. The cars have to exist before the panel is made, because
// its helper runs the first frame and the tests expect the car to be chosen by then. After that,
// each frame carries the car's speed to the text and the bar.
class DashboardTest : public test::DrivingTest {
protected:
    Dashboard* dashboard = nullptr;
    TextLabel* text = nullptr;
    Image* bar = nullptr;

    // A car the game's car status marks (or not) as the player's.
    GameObject* status_car(const std::string& name, bool player, Vec3 at, float max_speed) {
        // The status type is looked up by name at run time and its field set through reflection. A
        // missing type fails the check, and the test for null further down keeps the helper from
        // crashing.
        const TypeInfo* status = TypeRegistry::instance().find("CarStatus");
        EXPECT_NE(status, nullptr) << "the game's car status is built in";
        GameObject* c = car(name, at);
        c->get_component<VehicleController>()->max_speed = max_speed;
        if (status) status->find_field("_is_Player_Car")->set(*c->add_component(*status), player);
        return c;
    }
    void make_dashboard(GameObject* given_car = nullptr) {
        GameObject* panel = engine.create_object("Dashboard");
        text = engine.create_object("Speed", panel)->add_component<TextLabel>();
        bar = engine.create_object("Speed Bar", panel)->add_component<Image>();
        dashboard = panel->add_component<Dashboard>();
        // The fields are filled before the first frame, so the dashboard never runs a tick without
        // its widgets.
        dashboard->speed_text = text;
        dashboard->Speed_Bar = bar;
        dashboard->player_obj = given_car;
        engine.tick(0.02f);
    }
};

TEST_F(DashboardTest, TakesTheLastCarMarkedAsThePlayersAndItsTopSpeed) {
    GameObject* computer = status_car("Computer", false, {-20, 1, 0}, 150);
    status_car("First Marked", true, {0, 1, 0}, 170);
    GameObject* last = status_car("Last Marked", true, {20, 1, 0}, 210);
    car("Without Status", {40, 1, 0});
    // The computer's car is handed in on purpose: a marked car has to replace it, and of the two
    // marked ones the later wins, so the full scale is 210 and not 170 or 150.
    make_dashboard(computer);
    EXPECT_EQ(dashboard->player_obj.get(), last);
    EXPECT_FLOAT_EQ(dashboard->total_Speed, 210.f);
}

TEST_F(DashboardTest, KeepsTheScenesCarWhenNoneIsMarked) {
    GameObject* given = status_car("Given", false, {0, 1, 0}, 190);
    make_dashboard(given);
    EXPECT_EQ(dashboard->player_obj.get(), given);
    EXPECT_FLOAT_EQ(dashboard->total_Speed, 190.f);
}

TEST_F(DashboardTest, SpeedTextAndBarFollowTheCar) {
    GameObject* player = status_car("Player", true, {0, 1, 0}, 100);
    make_dashboard();
    EXPECT_EQ(text->text, "0");
    EXPECT_FLOAT_EQ(bar->fill_amount, 0.f);

    auto* controller = player->get_component<VehicleController>();
    controller->throttle_input = 1;
    run(4);
    const float speed = controller->speed_kmh();
    // Without real speed the checks below would pass on a dashboard stuck at zero, so the test
    // stops here.
    ASSERT_GT(speed, 20.f);
    EXPECT_EQ(text->text, std::to_string(std::lround(speed)));
    // The bar follows the rounded number, not the exact speed: 43.6 km/h on a scale of 100 shows
    // "44" and fills 0.44.
    EXPECT_NEAR(bar->fill_amount, static_cast<float>(std::lround(speed)) / 100.f, 1e-5f);

    dashboard->total_Speed = speed / 2;  // past full scale: the bar stays full
    engine.tick(0.02f);
    EXPECT_FLOAT_EQ(bar->fill_amount, 1.f);

    engine.destroy(player);
    // Two frames are allowed, one for the car to go and one for the dashboard to notice.
    engine.tick(0.02f);
    engine.tick(0.02f);
    EXPECT_EQ(text->text, "0");
    EXPECT_FLOAT_EQ(bar->fill_amount, 0.f);
}

TEST_F(DashboardTest, ReversingShowsTheSpeedToo) {
    GameObject* player = status_car("Player", true, {0, 1, 0}, 100);
    make_dashboard();
    auto* controller = player->get_component<VehicleController>();
    run(0.5f);
    controller->brake_input = 1;  // a standing car reverses on the brake
    run(3);
    ASSERT_LT(controller->speed_kmh(), -5.f);
    // Speed is negative in reverse, but the text carries no sign: -12.4 km/h shows "12".
    EXPECT_EQ(text->text, std::to_string(std::lround(-controller->speed_kmh())));
    EXPECT_GT(bar->fill_amount, 0.f);
}

}  // namespace
}  // namespace velkaro
