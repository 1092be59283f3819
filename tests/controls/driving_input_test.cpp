// The controls drive the player's car: keyboard and gamepad always, and the
// on-screen widgets of the scheme in use.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driving_fixture.hpp"
#include "platform/cars/ai_driver_component.hpp"
#include "platform/cars/touch_controls.hpp"
#include "platform/reflection.hpp"
#include "platform/ui.hpp"

namespace velkaro {
namespace {

// Feeds keys, axes, touches, the pointer and tilt into the engine's input and checks what reaches
// the car's controller after a frame. Setup builds a car and a full touch panel, one widget group
// for each steering scheme and pedals shared by all of them, wires both to the controls and runs
// one frame. A test then sets the input, ticks, and reads throttle, brake, steering, handbrake and
// nitro. Held input stays as set until a test replaces it, so one list of keys lasts through a
// whole run.
class DrivingInputTest : public test::DrivingTest {
protected:
    GameObject* player = nullptr;
    VehicleController* controller = nullptr;
    TouchControls* controls = nullptr;

    void SetUp() override {
        DrivingTest::SetUp();
        player = car("Player Car");
        controller = player->get_component<VehicleController>();
        GameObject* canvas = engine.create_object("Canvas");
        canvas->add_component<Canvas>()->reference_resolution = {1280, 720};
        GameObject* panel = engine.create_object("Touch Controls", canvas);
        controls = panel->add_component<TouchControls>();
        controls->car = player;
        GameObject* buttons = group(panel, "Buttons");
        GameObject* tilt = group(panel, "Tilt");
        GameObject* wheel = group(panel, "Steering Wheel");
        GameObject* stick = group(panel, "Joystick");
        // An anchor is a share of the canvas from its bottom left: (0.1, 0.2) of 1280 × 720 puts
        // the centre at (128, 144).
        controls->steer_left_button = widget(buttons, "Left", {0.1f, 0.2f}, {100, 100});
        controls->steer_right_button = widget(buttons, "Right", {0.25f, 0.2f}, {100, 100});
        controls->steering_wheel = widget(wheel, "Wheel", {0.2f, 0.3f}, {200, 200});
        controls->joystick = widget(stick, "Stick", {0.2f, 0.3f}, {200, 200});
        // The pedals hang on the panel and not in a scheme's group, so they work whichever scheme
        // is chosen.
        GameObject* pedals = engine.create_object("Pedals", panel);
        controls->throttle_button = widget(pedals, "Throttle", {0.9f, 0.2f}, {100, 100});
        controls->brake_button = widget(pedals, "Brake", {0.75f, 0.2f}, {100, 100});
        controls->handbrake_button = widget(pedals, "Handbrake", {0.75f, 0.5f}, {100, 100});
        controls->nitro_button = widget(pedals, "Nitro", {0.9f, 0.5f}, {100, 100});
        // The order is the scheme number: 0 buttons, 1 tilt, 2 wheel, 3 joystick. Selecting a
        // scheme shows the group at that index, so the list must keep this order.
        controls->scheme_groups = {buttons, tilt, wheel, stick};
        engine.tick(0.02f);
    }
    GameObject* group(GameObject* panel, const std::string& name) { return engine.create_object(name, panel); }
    GameObject* widget(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 size) {
        GameObject* w = engine.create_object(name, parent);
        auto* rect = w->add_component<UiRect>();
        rect->anchor = anchor;
        rect->size = size;
        return w;
    }
    // A point of the 1280 × 720 reference canvas, in window pixels.
    Vec2 at(float x, float y) {
        // Only the width sets the scale, so the window must keep 16:9. At 2560 wide the scale is 2
        // and (128, 144) becomes (256, 288).
        const float scale = float(engine.screen().width) / 1280.f;
        return Vec2(x, y) * scale;
    }
    void touch(Vec2 where, Touch::Phase phase = Touch::Stationary) {
        // The number of touches already held serves as the id, so fingers added in one test get 0,
        // 1, 2 and never share one.
        input().touches.push_back(Touch{int(input().touches.size()), where, phase});
    }
    void frame() { engine.tick(0.02f); }
};

TEST_F(DrivingInputTest, KeyboardThrottleAndSteeringDriveTheCar) {
    // The car is created at a height of 1 and gets a second to settle on its wheels before it is
    // driven.
    run(1);
    input().keys_held = {"up", "d"};
    frame();
    EXPECT_EQ(controller->throttle_input, 1.f);
    EXPECT_NEAR(controller->steer_input, 0.04f, 1e-3f) << "the key turns the wheel in, not at once";
    input().keys_held = {"w"};
    run(4);
    EXPECT_GT(controller->speed_kmh(), 30.f);
    EXPECT_GT(player->position().z, 15.f);
    EXPECT_NEAR(player->forward().x, 0.f, 0.05f);
    input().keys_held = {"w", "right"};
    run(1.5f);
    EXPECT_GT(player->forward().x, 0.17f) << "turned more than 10 degrees to the right (+x)";
    // Kept because the next check measures one frame of unwinding from exactly this value.
    const float right_lock = controller->steer_input;
    EXPECT_LT(right_lock, 0.8f) << "less lock at speed";
    input().keys_held = {"s", "a"};
    frame();
    EXPECT_EQ(controller->throttle_input, 0.f);
    EXPECT_EQ(controller->brake_input, 1.f);
    // The opposite key first unwinds the wheel at six locks a second: 6 × 0.02 = 0.12 in a frame.
    EXPECT_NEAR(controller->steer_input, right_lock - 0.12f, 1e-3f) << "it lets go faster than it turns in";
    run(1);
    EXPECT_LT(controller->steer_input, -0.3f);
}

TEST(EasedSteer, TurnsInOverAMomentLetsBackFasterAndAsksLessAtSpeed) {
    struct Case {
        const char* name;
        float wanted, current, speed_kmh, dt, result;
    };
    // Turning in moves 2 a second and letting go 6 a second. Standing, 0 + 2 × 0.1 = 0.2, and 0.95
    // + 0.2 is cut to 1. At 60 km/h the limit is 0.5, so 0.45 stops there; at 120 it is a third.
    // Letting go gives 0.9 - 0.6 = 0.3, and steering the other way from 0.5 unwinds by 6 × 0.05 to
    // 0.2.
    const Case cases[] = {
        {"turning in, standing", 1, 0, 0, 0.1f, 0.2f},
        {"full lock standing", 1, 0.95f, 0, 0.1f, 1.f},
        {"half lock at 60 km/h", 1, 0.45f, 60, 0.1f, 0.5f},
        {"a third at 120 km/h", -1, -0.3f, 120, 0.5f, -1.f / 3.f},
        {"letting go", 0, 0.9f, 30, 0.1f, 0.3f},
        {"the other way", -1, 0.5f, 0, 0.05f, 0.2f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(TouchControls::eased_steer(c.wanted, c.current, c.speed_kmh, c.dt), c.result, 1e-4f) << c.name;
}

TEST_F(DrivingInputTest, HandbrakeAndNitroFromTheKeyboard) {
    run(1);
    input().keys_held = {"up"};
    run(3);
    // Replacing the list also lets go of the throttle, so only the handbrake acts on the rolling
    // car.
    input().keys_held = {"space"};
    frame();
    EXPECT_EQ(controller->handbrake_input, 1.f);
    EXPECT_FALSE(controller->nitro_input);
    const float rolling = controller->speed_kmh();
    run(2);
    EXPECT_LT(controller->speed_kmh(), rolling * 0.5f) << "the handbrake stops the car";
    input().keys_held = {"left shift"};
    frame();
    EXPECT_EQ(controller->handbrake_input, 0.f);
    EXPECT_TRUE(controller->nitro_input);
    // Both names for the key have to work, the side-specific one and the plain one.
    input().keys_held = {"shift"};
    frame();
    EXPECT_TRUE(controller->nitro_input);
    input().keys_held.clear();
    frame();
    EXPECT_FALSE(controller->nitro_input);
}

TEST_F(DrivingInputTest, TheGamesHandbrakeHoldStaysUntilThePlayerWorksTheHandbrake) {
    controller->handbrake_input = 1;  // held on the grid by the game
    input().keys_held = {"up"};
    run(1);
    // With no handbrake key down the controls must leave this value alone. Writing 0 every frame
    // would release the car on the grid. The test before this one shows the other half: letting go
    // of the space key does set it back to 0.
    EXPECT_EQ(controller->handbrake_input, 1.f);
    controller->handbrake_input = 0;  // released by the game
    run(0.2f);
    EXPECT_EQ(controller->handbrake_input, 0.f);
}

TEST_F(DrivingInputTest, GamepadAxesAndButtons) {
    input().axes = {{"Horizontal", -0.6f}, {"Vertical", -0.4f}};
    input().buttons_held = {"Jump", "Fire2"};
    frame();
    // An axis is passed on as it is, without the easing that keys get, so the full -0.6 arrives in
    // one frame.
    EXPECT_FLOAT_EQ(controller->steer_input, -0.6f);
    // One axis serves both pedals: below zero its size goes to the brake and the throttle stays at
    // 0.
    EXPECT_FLOAT_EQ(controller->brake_input, 0.4f);
    EXPECT_EQ(controller->throttle_input, 0.f);
    EXPECT_EQ(controller->handbrake_input, 1.f);
    EXPECT_TRUE(controller->nitro_input);
    input().axes = {{"Horizontal", 0.f}, {"Vertical", 0.8f}};
    input().keys_held = {"left"};  // held keys steer, turning in
    frame();
    EXPECT_FLOAT_EQ(controller->throttle_input, 0.8f);
    EXPECT_LT(controller->steer_input, 0.f);
}

struct WidgetCase {
    const char* label;
    int scheme;
    int screen_width;              // the canvas scales with the window
    std::vector<Vec2> presses;     // reference pixels
    bool pointer_instead = false;  // the mouse pointer held, not a touch
    // Sideways acceleration. In the tilt scheme 0.25 gives half lock; the buttons scheme has to
    // ignore it.
    float tilt = 0;
    // The values expected after one frame. For the buttons scheme the steering is the lock asked
    // for, which the test scales down to one frame of easing. The wheel gives its offset over its
    // reach: a press at x = 306 is (306 - 256) / 100 = 0.5.
    float steer, throttle, brake;
    float handbrake;
    bool nitro;
};

class WidgetInputTest : public DrivingInputTest, public ::testing::WithParamInterface<WidgetCase> {};

// Widget centres on the 1280 × 720 canvas: Left (128, 144), Right (320, 144),
// wheel and stick (256, 216) reaching 100 either way, Throttle (1152, 144),
// Brake (960, 144), Handbrake (960, 360), Nitro (1152, 360).
TEST_P(WidgetInputTest, PressesOnTheShownWidgetsDrive) {
    const WidgetCase& c = GetParam();
    // The window is sized before any press is placed, because the conversion to pixels reads its
    // width.
    engine.screen().width = c.screen_width;
    engine.screen().height = c.screen_width * 9 / 16;
    controls->select_control_scheme(c.scheme);
    input().acceleration = {c.tilt, -1, 0};
    for (Vec2 p : c.presses) {
        if (c.pointer_instead) {
            // There is one pointer, so a row that uses it should list a single press; a later one
            // would replace it.
            input().pointer = at(p.x, p.y);
            input().pointer_held = true;
        } else {
            touch(at(p.x, p.y));
        }
    }
    frame();
    // The arrow buttons turn the wheel in: one frame of 0.02 s at two locks a second.
    const float steer = c.scheme == 0 ? c.steer * 2.f * 0.02f : c.steer;
    EXPECT_NEAR(controller->steer_input, steer, 1e-3f);
    EXPECT_NEAR(controller->throttle_input, c.throttle, 1e-3f);
    EXPECT_NEAR(controller->brake_input, c.brake, 1e-3f);
    EXPECT_EQ(controller->handbrake_input, c.handbrake);
    EXPECT_EQ(controller->nitro_input, c.nitro);
}

// Joystick at (256 - 50, 216 + 100): half left (0.5 → 0.444 past the dead
// zone), fully up.
INSTANTIATE_TEST_SUITE_P(
    Schemes, WidgetInputTest,
    ::testing::Values(
        WidgetCase{"buttons_left_and_throttle", 0, 1280, {{128, 144}, {1152, 144}}, false, 0, -1, 1, 0, 0, false},
        WidgetCase{"buttons_right_by_pointer", 0, 1280, {{320, 144}}, true, 0, 1, 0, 0, 0, false},
        WidgetCase{"buttons_on_a_bigger_window", 0, 2560, {{128, 144}, {960, 144}}, false, 0, -1, 0, 1, 0, false},
        WidgetCase{"handbrake_and_nitro", 0, 1280, {{960, 360}, {1152, 360}}, false, 0, 0, 0, 0, 1, true},
        WidgetCase{"beside_every_widget", 0, 1280, {{640, 600}}, false, 0, 0, 0, 0, 0, false},
        WidgetCase{"buttons_ignore_tilt", 0, 1280, {}, false, 0.3f, 0, 0, 0, 0, false},
        WidgetCase{"tilt_steers", 1, 1280, {{1152, 144}}, false, 0.25f, 0.5f, 1, 0, 0, false},
        WidgetCase{"tilt_hides_the_buttons", 1, 1280, {{128, 144}}, false, 0, 0, 0, 0, 0, false},
        WidgetCase{"wheel_half_right", 2, 1280, {{306, 216}}, false, 0, 0.5f, 0, 0, 0, false},
        WidgetCase{"wheel_full_left", 2, 1280, {{156, 216}}, false, 0, -1, 0, 0, 0, false},
        WidgetCase{"joystick_up_left", 3, 1280, {{206, 316}}, false, 0, -0.4444f, 1, 0, 0, false},
        WidgetCase{"joystick_down", 3, 1280, {{256, 166}}, false, 0, 0, 0, 0.4444f, 0, false}),
    [](const auto& instance) { return std::string(instance.param.label); });

TEST_F(DrivingInputTest, AnEndedTouchPressesNothing) {
    // The finger lifts right on the throttle's centre, so only its phase can keep the pedal from
    // being pressed.
    touch(at(1152, 144), Touch::Ended);
    frame();
    EXPECT_EQ(controller->throttle_input, 0.f);
}

TEST_F(DrivingInputTest, ACarOnItsComputerDriverIsLeftToIt) {
    player->add_component<AiDriverComponent>();  // no path: it drives nowhere
    input().keys_held = {"up", "left", "space"};
    run(0.5f);
    // Zero here means the controls wrote nothing: throttle, steering and handbrake all have keys
    // held for them.
    EXPECT_EQ(controller->throttle_input, 0.f);
    EXPECT_EQ(controller->steer_input, 0.f);
    EXPECT_EQ(controller->handbrake_input, 0.f);
}

TEST_F(DrivingInputTest, WithoutAGivenCarTheCarMarkedAsThePlayersIsDriven) {
    const TypeInfo* status = TypeRegistry::instance().find("CarStatus");
    // Stops the test on a missing type, since the pointer is used without a further check below.
    ASSERT_NE(status, nullptr) << "the game's car status is built in";
    controls->car = nullptr;
    GameObject* other = car("Computer Car", {10, 1, 0});
    GameObject* marked = car("Marked Car", {-10, 1, 0});
    for (GameObject* c : {other, marked}) {
        Component* s = c->add_component(*status);
        // Both cars carry the status and only one has it set, so having the component is not
        // enough to be chosen.
        status->find_field("_is_Player_Car")->set(*s, c == marked);
    }
    input().keys_held = {"up"};
    frame();
    EXPECT_EQ(marked->get_component<VehicleController>()->throttle_input, 1.f);
    EXPECT_EQ(other->get_component<VehicleController>()->throttle_input, 0.f);
    // The car from the setup has no status at all and must no longer receive input once it is not
    // the given one.
    EXPECT_EQ(controller->throttle_input, 0.f);
    EXPECT_EQ(controls->player_car(), marked);
}

}  // namespace
}  // namespace velkaro
