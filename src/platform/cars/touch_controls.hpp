// The touch-control panel of the vehicle package: the player's driving
// controls in one of four schemes, 0 touch buttons, 1 tilt, 2 on-screen
// steering wheel, 3 joystick. The game finds the panel by the tag
// "touch_controls" and picks a scheme with select_control_scheme.
//
// Every frame it writes the player's car's controller inputs from the active
// scheme's widgets (held by a touch, or by the pressed pointer, over their
// rectangles), and on a desktop from the keyboard (arrows or WASD, space
// handbrake, shift nitro) and a gamepad (axes "Horizontal" / "Vertical",
// buttons "Jump" handbrake and "Fire2" nitro); the strongest reading wins.
//
// Steering that is only on or off (the arrow keys, the arrow buttons) turns
// the wheel in over a moment, lets it back faster, and asks for less lock the
// faster the car goes, as a driver's hands would; analogue steering (tilt,
// wheel, stick, gamepad) goes straight through.
//
// The player's car is `car` when the scene sets it; otherwise the last active
// car the game marks as the player's (`is_player_car`), looked up
// again whenever it is gone. A car whose computer driver is switched on is
// left to it. The handbrake is written only when the player presses or lets
// go of it, so the game's hold on the grid stays until the game releases it.
#pragma once
#include <vector>

#include "platform/component.hpp"
#include "platform/math.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

// When the on-screen controls show, from the store entry
// "touch_controls_visibility": automatically (shown on a phone, and on a
// desktop after a touch or a click on the play area; hidden again by a key
// or a gamepad), always, or never. Hidden controls still read the keys.
enum class TouchVisibility { Automatic = 0, Always = 1, Never = 2 };

class TouchControls final : public Component {
public:
    static constexpr int scheme_count = 4;
    static constexpr const char* visibility_key = "touch_controls_visibility";

    Ref<GameObject> car;
    // One widget group per scheme, by number; only the chosen one is shown.
    std::vector<Ref<GameObject>> scheme_groups;
    Ref<GameObject> steer_left_button;   // scheme 0
    Ref<GameObject> steer_right_button;  // scheme 0
    // Scheme 2: how far left or right of its centre the touch lies steers.
    Ref<GameObject> steering_wheel;
    // Scheme 3: across steers, up is throttle, down is brake.
    Ref<GameObject> joystick;
    // Pedals of every scheme (they may sit inside the groups or beside them).
    Ref<GameObject> throttle_button;
    Ref<GameObject> brake_button;
    Ref<GameObject> handbrake_button;
    Ref<GameObject> nitro_button;
    float tilt_sensitivity = 2.f;  // scheme 1: full lock at half a g of sideways tilt
    int control_type = 0;          // the scheme in use

    // Stores the scheme under "control_type", tells the in-game interface
    // ("enable_Controls_Tick" with the scheme, to the object tagged
    // "ingamegui") and shows that scheme's widgets. A number outside 0..3
    // changes nothing.
    void select_control_scheme(int scheme);

    // The car these controls drive now, or null.
    GameObject* player_car();

    // Whether the on-screen widgets show now.
    bool shown() const { return shown_; }
    static TouchVisibility stored_visibility();

    void on_create() override;
    void on_update() override;

    static void describe(Description<TouchControls>& d);

private:
    struct Reading {
        float throttle = 0, brake = 0, steer = 0;
        float on_off_steer = 0;  // -1, 0 or 1 from keys and arrow buttons
        bool handbrake = false, nitro = false;
    };

public:
    // How far on-off steering has the wheel turned now, given the wanted
    // direction (-1, 0, 1), where it was, the car's speed and the frame.
    static float eased_steer(float wanted, float current, float speed_kmh, float dt);

private:
    void show_scheme(int scheme);
    void set_shown(bool shown);
    void follow_the_player();  // the automatic setting's rule
    bool press_on_play_area() const;
    void read_widgets(Reading& r) const;
    void read_keyboard_and_gamepad(Reading& r) const;

    Ref<GameObject> found_car_;
    bool handbrake_held_ = false;
    float eased_steer_ = 0.f;
    bool shown_ = true;
    TouchVisibility visibility_ = TouchVisibility::Automatic;
};

}  // namespace velkaro
