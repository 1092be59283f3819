/*
 * Gathers the player's input from widgets, tilt, keys and gamepad into one Reading per update and
 * writes it to the car's VehicleController. The widgets fill the Reading first, keyboard and
 * gamepad are merged into it, and on-off steering is eased before it competes with the analogue
 * value. on_create loads the stored visibility and scheme that later updates work from. Visibility
 * runs beside this through shown_, which switches widgets on and off; an inactive widget reads as
 * not pressed, so the keys still drive while the panel's controls are hidden.
 */
#include "platform/cars/touch_controls.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/application.hpp"
#include "platform/cars/ai_driver_component.hpp"
#include "platform/cars/player_car.hpp"
#include "platform/cars/vehicle_controller.hpp"
#include "platform/control_bindings.hpp"
#include "platform/engine.hpp"
#include "platform/game_object.hpp"
#include "platform/input.hpp"
#include "platform/screen.hpp"
#include "platform/store/prefs.hpp"
#include "platform/ui.hpp"
#include "platform/widget_area.hpp"

namespace velkaro {
namespace {

constexpr float stick_dead_zone = 0.1f;

// Where the player's fingers (or the pressed pointer) are this frame.
std::vector<Vec2> press_points(const InputState& input) {
    std::vector<Vec2> points;
    for (const Touch& t : input.touches)
        if (t.phase != Touch::Ended) points.push_back(t.position);
    // Added last, so where a touch and the pointer both lie on a widget, press_on answers with the
    // touch.
    if (input.pointer_held) points.push_back(input.pointer);
    return points;
}

// The first press on a shown widget, relative to its centre (-1..1 across).
std::optional<Vec2> press_on(const Ref<GameObject>& widget, const std::vector<Vec2>& points, Vec2 window) {
    GameObject* w = widget.get();
    // A widget that is unset, hidden or under a modal counts as not pressed.
    if (!w || !w->active_in_hierarchy() || modal_over(*w)) return std::nullopt;
    const auto area = widget_area(*w, window);
    if (!area) return std::nullopt;
    for (const Vec2& p : points)
        if (area->contains(p)) return area->offset_from_centre(p);
    return std::nullopt;
}

float stick(float value) { return outside_dead_zone(value, stick_dead_zone); }

// Compares magnitudes but keeps the sign: -0.7 replaces 0.4. On a tie the earlier reading stays.
void take_strongest(float& into, float reading) {
    if (std::abs(reading) > std::abs(into)) into = std::clamp(reading, -1.f, 1.f);
}

}  // namespace

void TouchControls::describe(Description<TouchControls>& d) {
    d.field("car", &TouchControls::car)
        .field("scheme_groups", &TouchControls::scheme_groups)
        .field("steer_left_button", &TouchControls::steer_left_button)
        .field("steer_right_button", &TouchControls::steer_right_button)
        .field("steering_wheel", &TouchControls::steering_wheel)
        .field("joystick", &TouchControls::joystick)
        .field("throttle_button", &TouchControls::throttle_button)
        .field("brake_button", &TouchControls::brake_button)
        .field("handbrake_button", &TouchControls::handbrake_button)
        .field("nitro_button", &TouchControls::nitro_button)
        .field("tilt_sensitivity", &TouchControls::tilt_sensitivity)
        .field("control_type", &TouchControls::control_type);
    d.operation("select_control_scheme", &TouchControls::select_control_scheme);
}

void TouchControls::select_control_scheme(int scheme) {
    if (scheme < 0 || scheme >= scheme_count) return;
    prefs().set_int("control_type", scheme);
    send_message(find_with_tag("ingamegui"), "enable_Controls_Tick", scheme);
    show_scheme(scheme);
}

// While the panel is hidden every group goes off, but control_type still records the choice, so
// the next set_shown(true) brings up the right group.
void TouchControls::show_scheme(int scheme) {
    control_type = scheme;
    for (size_t i = 0; i < scheme_groups.size(); ++i)
        if (GameObject* group = scheme_groups[i].get()) group->set_active(shown_ && int(i) == scheme);
}

// A stored number other than 1 or 2 reads as Automatic.
TouchVisibility TouchControls::stored_visibility() {
    const int stored = prefs().get_int(visibility_key);
    return stored == 1 ? TouchVisibility::Always : stored == 2 ? TouchVisibility::Never : TouchVisibility::Automatic;
}

// Hiding switches off every widget below the panel (the scheme groups and the
// pedals); the panel itself keeps reading the keys and the pad.
void TouchControls::set_shown(bool shown) {
    // Must be set before show_scheme, which reads it to decide whether the chosen group may show.
    shown_ = shown;
    for (const auto& child : object().children()) {
        // Groups are left out of this loop because switching them all on would show every scheme
        // at once; show_scheme picks the one.
        const bool is_group = std::any_of(scheme_groups.begin(), scheme_groups.end(),
                                          [&](const Ref<GameObject>& g) { return g.get() == child.get(); });
        if (!is_group) child->set_active(shown);
    }
    show_scheme(control_type);
}

void TouchControls::on_create() {
    visibility_ = stored_visibility();
    shown_ = visibility_ == TouchVisibility::Always ||
             (visibility_ == TouchVisibility::Automatic && engine().app().platform() != Application::Platform::Desktop);
    // The stored choice shows until the game selects one.
    const int stored = prefs().get_int("control_type");
    // Has to be settled before set_shown, which passes it on to show_scheme. A stored number out
    // of range falls back to scheme 0.
    control_type = stored >= 0 && stored < scheme_count ? stored : 0;
    set_shown(shown_);
}

// A press that lands on none of the interface's buttons (the pause button,
// a panel) but on the view of the road.
bool TouchControls::press_on_play_area() const {
    const InputState& input = engine().input();
    std::vector<Vec2> starts;
    // Only touches that began this frame count, so a finger resting on the screen or sliding off a
    // button does not bring the controls up.
    for (const Touch& t : input.touches)
        if (t.phase == Touch::Began) starts.push_back(t.position);
    if (starts.empty()) return false;
    // Climbs to the root, since the buttons to rule out may lie anywhere in the interface and not
    // just under this panel.
    const GameObject* canvas = &object();
    while (canvas->parent()) canvas = canvas->parent();
    const Vec2 window(float(engine().screen().width), float(engine().screen().height));
    bool on_widget = false;
    // Takes itself as an argument because a lambda cannot name itself to recurse. Inactive
    // branches are skipped, and so is this panel with everything below it.
    const auto look = [&](const auto& self, const GameObject& o) -> void {
        if (on_widget || !o.active_self() || &o == &object()) return;
        const auto* button = o.get_component<Button>();
        if (button && button->enabled()) {
            if (const auto area = widget_area(o, window))
                for (const Vec2& p : starts) on_widget = on_widget || area->contains(p);
        }
        for (const auto& child : o.children()) self(self, *child);
    };
    look(look, *canvas);
    return !on_widget && !modal_over(object());
}

void TouchControls::follow_the_player() {
    const InputState& input = engine().input();
    // Returns after showing, so a key pressed in the same frame cannot hide the controls again at
    // once.
    if (!shown_ && press_on_play_area()) {
        set_shown(true);
        return;
    }
    const bool stick = std::abs(input.get_axis("Horizontal")) > 0.5f || std::abs(input.get_axis("Vertical")) > 0.5f;
    const bool pad = input.get_button_down("Jump") || input.get_button_down("Fire2");
    // A stick past half way hides the controls only while no touch is present; a key or pad button
    // hides them regardless.
    if (shown_ && (!input.keys_down.empty() || pad || (stick && input.touches.empty()))) set_shown(false);
}

GameObject* TouchControls::player_car() {
    if (GameObject* given = car.get()) return given;
    if (!found_car_) found_car_ = find_player_car();
    return found_car_.get();
}

// Has to run before read_keyboard_and_gamepad: handbrake and nitro are assigned outright here, and
// only the later reading merges with what it finds.
void TouchControls::read_widgets(Reading& r) const {
    const InputState& input = engine().input();
    const std::vector<Vec2> points = press_points(input);
    const Vec2 window(float(engine().screen().width), float(engine().screen().height));
    const auto held = [&](const Ref<GameObject>& w) { return press_on(w, points, window).has_value(); };

    if (held(throttle_button)) r.throttle = 1;
    if (held(brake_button)) r.brake = 1;
    r.handbrake = held(handbrake_button);
    r.nitro = held(nitro_button);
    switch (control_type) {
        // Both buttons held cancel out: 1 - 1 = 0.
        case 0: r.on_off_steer = float(held(steer_right_button)) - float(held(steer_left_button)); break;
        // At the default sensitivity of 2, a sideways reading of 0.25 gives half lock and 0.5 or
        // more gives full lock.
        case 1: r.steer = std::clamp(input.acceleration.x * tilt_sensitivity, -1.f, 1.f); break;
        case 2:
            if (auto at = press_on(steering_wheel, points, window)) r.steer = std::clamp(at->x, -1.f, 1.f);
            break;
        case 3:
            if (auto at = press_on(joystick, points, window)) {
                r.steer = stick(at->x);
                // The larger value wins, so a half-pushed joystick does not weaken a throttle
                // button already held at 1.
                r.throttle = std::max(r.throttle, std::max(stick(at->y), 0.f));
                r.brake = std::max(r.brake, std::max(-stick(at->y), 0.f));
            }
            break;
        default: break;
    }
}

// Moves from current towards the lock allowed at this speed, by at most rate, without
// overshooting. At 60 km/h a wanted 1 becomes 1 / (1 + 1) = 0.5; from 0 with a 0.1 s frame the
// step is 0.2. Let go at 0.5, the limit is 0.6, so one such frame brings it back to 0.
float TouchControls::eased_steer(float wanted, float current, float speed_kmh, float dt) {
    constexpr float turn_in_per_second = 2.f;  // full lock in half a second, standing
    constexpr float let_back_per_second = 6.f;
    constexpr float half_lock_kmh = 60.f;  // the speed at which full keys ask for half lock
    const float lock = wanted / (1.f + std::abs(speed_kmh) / half_lock_kmh);
    // The fast rate also covers a reversal, where the signs differ, and a car gaining speed, whose
    // allowed lock shrinks below the current one.
    const bool easing_off = std::abs(lock) < std::abs(current) || lock * current < 0.f;
    const float rate = (easing_off ? let_back_per_second : turn_in_per_second) * std::max(dt, 0.f);
    return current + std::clamp(lock - current, -rate, rate);
}

void TouchControls::read_keyboard_and_gamepad(Reading& r) const {
    const InputState& input = engine().input();
    const ControlBindings& bindings = control_bindings();
    // The arrows always drive; the bound keys (WASD unless changed) too.
    const auto held = [&](const char* arrow, DriveAction action) {
        return input.get_key(arrow) || input.get_key(bindings.key(action));
    };
    const bool right = held("right", DriveAction::steer_right), left = held("left", DriveAction::steer_left);
    // Both directions held give 0, which displaces nothing the arrow buttons have already set.
    take_strongest(r.on_off_steer, float(right) - float(left));
    // The keys also move the "Horizontal" axis; held, they are the steering.
    if (!right && !left) take_strongest(r.steer, input.get_axis("Horizontal"));
    // One axis serves both pedals: 0.6 gives throttle 0.6 and brake 0, and -0.6 the reverse.
    const float vertical = input.get_axis("Vertical");
    r.throttle = std::max({r.throttle, float(held("up", DriveAction::throttle)), std::clamp(vertical, 0.f, 1.f)});
    r.brake = std::max({r.brake, float(held("down", DriveAction::brake)), std::clamp(-vertical, 0.f, 1.f)});
    const auto bound_held = [&](DriveAction action) {
        return std::any_of(input.keys_held.begin(), input.keys_held.end(),
                           [&](const std::string& k) { return presses_bound_key(k, bindings.key(action)); });
    };
    r.handbrake = r.handbrake || bound_held(DriveAction::handbrake) || input.get_button("Jump");
    r.nitro = r.nitro || bound_held(DriveAction::nitro) || input.get_button("Fire2");
}

void TouchControls::on_update() {
    if (visibility_ == TouchVisibility::Automatic) follow_the_player();
    GameObject* target = player_car();
    if (!target) return;
    auto* controller = target->get_component<VehicleController>();
    if (!controller) return;
    // Returning before any write leaves the controller's inputs as the computer driver set them.
    if (auto* ai = target->get_component<AiDriverComponent>(); ai && ai->enabled()) return;

    Reading r;
    read_widgets(r);
    read_keyboard_and_gamepad(r);
    // Runs even with no key held, since a wanted 0 is what brings the wheel back to the centre
    // over the following frames.
    eased_steer_ = eased_steer(r.on_off_steer, eased_steer_, controller->speed_kmh(), delta_time());
    take_strongest(r.steer, eased_steer_);
    controller->throttle_input = r.throttle;
    controller->brake_input = r.brake;
    controller->steer_input = r.steer;
    controller->nitro_input = r.nitro;
    // Needs the previous update's state, so handbrake_held_ is replaced only after this
    // comparison.
    if (r.handbrake != handbrake_held_) controller->handbrake_input = r.handbrake ? 1.f : 0.f;
    handbrake_held_ = r.handbrake;
}

VELKARO_COMPONENT(TouchControls);

}  // namespace velkaro
