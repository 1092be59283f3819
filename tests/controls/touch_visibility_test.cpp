// When the on-screen controls show: always, never, or automatically (on a
// phone from the start; on a desktop after a touch or a click on the road,
// until a key or the gamepad is used). Hidden, they still leave the keys
// driving the car.
#include <gtest/gtest.h>

#include "driving_fixture.hpp"
#include "platform/application.hpp"
#include "platform/cars/touch_controls.hpp"
#include "platform/cars/touch_controls_setting.hpp"
#include "platform/ui.hpp"

namespace velkaro {
namespace {

// Builds a car, a canvas with a pause button and a small touch panel under a chosen visibility and
// platform, then plays taps and key presses and checks whether the panel shows. The stored choice
// and the platform are set before the panel wakes, so its first frame already follows them. Tests
// call the building helper themselves instead of relying on the setup, since each needs its own
// choice, and one has to store a choice first.
class TouchVisibilityTest : public test::DrivingTest {
protected:
    GameObject* player = nullptr;
    GameObject* pedals = nullptr;
    GameObject* buttons = nullptr;
    TouchControls* controls = nullptr;

    void make(TouchVisibility visibility, Application::Platform platform = Application::Platform::Desktop) {
        prefs().set_int(TouchControls::visibility_key, int(visibility));
        engine.app().set_platform(platform);
        // With a window of this size the tests can write positions as plain pixels: the throttle's
        // centre is (0.9 × 1280, 0.2 × 720) = (1152, 144), and the pause button's is (1152, 648).
        engine.screen().width = 1280;
        engine.screen().height = 720;
        player = car("Player Car");
        GameObject* canvas = engine.create_object("Canvas");
        canvas->add_component<Canvas>();
        widget(canvas, "Pause Button", {0.9f, 0.9f}, {100, 100})->add_component<Button>();
        GameObject* panel = engine.create_object("Touch Controls", canvas);
        panel->set_active(false);  // as a scene builds it: fields first, then it wakes
        controls = panel->add_component<TouchControls>();
        controls->car = player;
        buttons = engine.create_object("Buttons", panel);
        controls->scheme_groups = {buttons};
        pedals = engine.create_object("Pedals", panel);
        controls->throttle_button = widget(pedals, "Throttle", {0.9f, 0.2f}, {100, 100});
        panel->set_active(true);
        frame();
    }
    GameObject* widget(GameObject* parent, const char* name, Vec2 anchor, Vec2 size) {
        GameObject* w = engine.create_object(name, parent);
        auto* rect = w->add_component<UiRect>();
        rect->anchor = anchor;
        rect->size = size;
        return w;
    }
    // Both checks want the component, the pedals and the steering group to agree. They are not
    // opposites: a panel hidden only in part fails both.
    bool shown() const { return controls->shown() && pedals->active_self() && buttons->active_self(); }
    bool hidden() const { return !controls->shown() && !pedals->active_self() && !buttons->active_self(); }
    // One frame with a finger coming down at a point of the window (from the bottom left).
    void tap(Vec2 at) {
        input().touches = {Touch{0, at, Touch::Began}};
        frame();
        // The finger is taken away after its frame, so the next step starts without a touch.
        input().touches.clear();
    }
    void key(const char* name) {
        input().keys_down = {name};
        frame();
        // Closes the input's frame, so that the press is not taken for a new one in the next tick.
        input().end_frame();
    }
    void frame() { engine.tick(0.02f); }
};

TEST_F(TouchVisibilityTest, AutomaticOnADesktopShowsAfterATouchOfTheRoadAndHidesAtAKey) {
    make(TouchVisibility::Automatic);
    EXPECT_TRUE(hidden()) << "a desktop player starts on the keys";
    tap({1152, 648});  // on the pause button: not the road
    EXPECT_TRUE(hidden());
    // The middle of the window, where no widget lies, counts as the road.
    tap({640, 360});
    EXPECT_TRUE(shown());
    key("up");
    EXPECT_TRUE(hidden());
    tap({640, 360});
    EXPECT_TRUE(shown());
    input().buttons_down = {"Jump"};  // a gamepad's button
    frame();
    EXPECT_TRUE(hidden());
}

TEST_F(TouchVisibilityTest, AutomaticOnAPhoneShowsFromTheStart) {
    make(TouchVisibility::Automatic, Application::Platform::Android);
    EXPECT_TRUE(shown());
}

TEST_F(TouchVisibilityTest, AlwaysAndNeverHoldWhateverThePlayerDoes) {
    make(TouchVisibility::Always);
    EXPECT_TRUE(shown());
    key("up");
    // The same key press hides the controls in automatic mode.
    EXPECT_TRUE(shown());
}

TEST_F(TouchVisibilityTest, NeverShowsYetTheKeysStillDrive) {
    // A phone would show them in automatic mode, so hiding here can only come from the choice
    // itself.
    make(TouchVisibility::Never, Application::Platform::Android);
    EXPECT_TRUE(hidden());
    tap({640, 360});
    EXPECT_TRUE(hidden());
    input().touches = {Touch{0, {1152, 144}, Touch::Stationary}};  // where the hidden throttle would be
    // Key and touch are given in the same frame: the steering has to arrive although the pedal
    // under the finger does not count.
    input().keys_held = {"left"};
    frame();
    auto* controller = player->get_component<VehicleController>();
    EXPECT_EQ(controller->throttle_input, 0.f) << "a hidden pedal is not pressed";
    EXPECT_LT(controller->steer_input, 0.f) << "the key turns the wheel in";
}

TEST_F(TouchVisibilityTest, AControlUnderAModalPanelIsNotPressed) {
    make(TouchVisibility::Always);
    GameObject* pause = engine.create_object("Pause Panel", engine.find("Canvas"));
    pause->add_component<ModalPanel>();
    // The touch stays in place for both frames, so the panel's being active is all that changes
    // between no throttle and full throttle.
    input().touches = {Touch{0, {1152, 144}, Touch::Stationary}};
    frame();
    EXPECT_EQ(player->get_component<VehicleController>()->throttle_input, 0.f);
    pause->set_active(false);
    frame();
    EXPECT_EQ(player->get_component<VehicleController>()->throttle_input, 1.f);
}

}  // namespace
}  // namespace velkaro

namespace velkaro {
namespace {

TEST_F(TouchVisibilityTest, TheSettingStoresTheChoiceAndMarksIt) {
    GameObject* setting = engine.create_object("Touch Setting");
    setting->set_active(false);
    auto* choice = setting->add_component<TouchControlsSetting>();
    // The marks stand in the order of the stored numbers, 0 automatic, 1 always, 2 never, because
    // a choice is used as the index of its mark.
    for (const char* name : {"Auto", "Always", "Never"}) choice->marks.push_back(engine.create_object(name, setting));
    prefs().set_int(TouchControls::visibility_key, 2);
    // Waking comes last: the marks and the stored number have to be in place when the setting
    // opens and reads them.
    setting->set_active(true);
    EXPECT_FALSE(choice->marks[0]->active_self());
    EXPECT_TRUE(choice->marks[2]->active_self()) << "the stored choice is marked on opening";
    choice->choose(1);
    EXPECT_EQ(TouchControls::stored_visibility(), TouchVisibility::Always);
    EXPECT_TRUE(choice->marks[1]->active_self());
    EXPECT_FALSE(choice->marks[2]->active_self());
    // With three marks the choices run from 0 to 2, so 7 must leave the stored value as it was.
    choice->choose(7);
    EXPECT_EQ(TouchControls::stored_visibility(), TouchVisibility::Always) << "no such choice";
    // The platform is the default desktop, where automatic mode starts hidden, so controls that
    // show at once prove that the stored choice was followed.
    make(TouchControls::stored_visibility());
    EXPECT_TRUE(shown()) << "the next scene's controls follow the choice";
}

}  // namespace
}  // namespace velkaro
