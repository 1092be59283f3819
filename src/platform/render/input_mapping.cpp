/*
 * Turns window events into the state the engine reads: held and newly pressed names, a pointer
 * that doubles as a touch, and two driving axes. update applies the events in order, then works
 * out the axes from what is held after the last one. Buttons and keys remember every source that
 * holds them, so one counts as released only when its last source lets go. Pads keep their own
 * held names and axis values by controller, which lets one be unplugged without disturbing the
 * others.
 */
#include "platform/render/input_mapping.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

#include "platform/control_bindings.hpp"

namespace velkaro::render {
namespace {

constexpr float stick_dead_zone = 0.15f;

std::string lower(std::string text) {
    // The cast matters because tolower is undefined for a negative char, which a byte outside
    // ASCII can be.
    for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The buttons a key stands for: the bound handbrake, nitro and pause keys,
// Ctrl "Fire1" and Escape "Cancel".
std::vector<std::string> buttons_of_key(const std::string& key) {
    const ControlBindings& b = control_bindings();
    std::vector<std::string> out;
    // The tests are independent, so one key can stand for several buttons: bound to both handbrake
    // and nitro, it gives "Jump" and "Fire2".
    if (presses_bound_key(key, b.key(DriveAction::handbrake))) out.push_back("Jump");
    if (presses_bound_key(key, b.key(DriveAction::nitro))) out.push_back("Fire2");
    if (presses_bound_key(key, b.key(DriveAction::pause))) out.push_back("Pause");
    if (key == "left ctrl" || key == "right ctrl") out.push_back("Fire1");
    if (key == "escape") out.push_back("Cancel");
    return out;
}

// The racing layout unless rebound: A the handbrake, X the nitro, Start
// pauses; B and Back step back whatever the bindings say.
std::vector<std::string> buttons_of_controller(const std::string& name) {
    const ControlBindings& b = control_bindings();
    std::vector<std::string> out;
    if (name == b.pad(DriveAction::handbrake)) out.push_back("Jump");
    if (name == b.pad(DriveAction::nitro)) out.push_back("Fire2");
    if (name == b.pad(DriveAction::pause)) out.push_back("Pause");
    if (name == "b" || name == "back") out.push_back("Cancel");
    return out;
}

// Past this the left stick counts as a press of its direction, below the
// lower mark it is let go again, so a stick resting near the line does not stutter.
constexpr float stick_press = 0.5f;
// Readings of 0.55, 0.4 and 0.2 in turn give a press, no change and a release.
constexpr float stick_let_go = 0.3f;

float stick(float value) { return outside_dead_zone(value, stick_dead_zone); }

// The strongest of the readings, so a resting stick does not mute the keys.
void take_strongest(float& into, float reading) {
    // The comparison is strict, so on a tie the earlier reading stays: keys at 1 hold against a
    // stick at -1.
    if (std::abs(reading) > std::abs(into)) into = std::clamp(reading, -1.f, 1.f);
}

// Opposite directions held together cancel out to 0.
float pair_axis(bool positive, bool negative) { return float(positive) - float(negative); }

// A named set that write_axes can refer to when a pad has no held buttons, so its reference needs
// no copy.
const std::set<std::string> no_buttons;

}  // namespace

// True only when nothing held the name before. A second source, or the same one again, is recorded
// without counting as a new press.
bool InputMapper::Held::press(const std::string& name, const std::string& source) {
    auto& from = sources[name];
    const bool first = from.empty();
    from.insert(source);
    return first;
}

// True only when the last source lets go. With "Jump" held by "space" and "controller 0 a",
// releasing the first gives false and the second true. A release without a matching press changes
// nothing, and an emptied entry is removed so that press can tell a first press by it.
bool InputMapper::Held::release(const std::string& name, const std::string& source) {
    auto it = sources.find(name);
    if (it == sources.end() || !it->second.erase(source)) return false;
    if (!it->second.empty()) return false;
    sources.erase(it);
    return true;
}

// Lets go of everything one source holds and adds to `released` only the names no other source
// still holds. Erasing hands back the next iterator, so the walk goes on safely past removed
// entries.
void InputMapper::Held::release_all_from(const std::string& source, std::set<std::string>& released) {
    for (auto it = sources.begin(); it != sources.end();) {
        if (it->second.erase(source) && it->second.empty()) {
            released.insert(it->first);
            it = sources.erase(it);
        } else {
            ++it;
        }
    }
}

void InputMapper::update(InputState& state, std::span<const InputEvent> events, float window_height) {
    // An ended touch stays listed until the next update, so its end can be seen once. Both this
    // and the reset to Stationary come before the events, which then set this frame's phases.
    std::erase_if(state.touches, [](const Touch& t) { return t.phase == Touch::Ended; });
    for (Touch& t : state.touches) t.phase = Touch::Stationary;
    for (const InputEvent& event : events) apply(event, state, window_height);
    write_axes(state);
}

void InputMapper::apply(const InputEvent& event, InputState& state, float window_height) {
    switch (event.kind) {
        case InputEventKind::key_down:
        case InputEventKind::key_up: {
            // A held key's repeats are dropped, so it counts as pressed once however long it is
            // down.
            if (event.repeat) return;
            const std::string key = lower(event.name);
            if (event.kind == InputEventKind::key_down) {
                press_key(state, key, "keyboard");
                // The key's own name is the source here, so a release finds exactly the buttons
                // this key pressed.
                for (const std::string& button : buttons_of_key(key)) press_button(state, button, key);
            } else {
                release_key(state, key, "keyboard");
                // Whatever the key pressed, even if rebound since.
                release_all(state, key);
            }
            return;
        }
        case InputEventKind::pointer_down:
        case InputEventKind::pointer_up:
        case InputEventKind::pointer_move: pointer(state, event, window_height); return;
        case InputEventKind::wheel: state.wheel += event.delta.y; return;
        case InputEventKind::controller_button_down: controller_button(state, event, true); return;
        case InputEventKind::controller_button_up: controller_button(state, event, false); return;
        case InputEventKind::controller_axis:
            // The value is kept until the next event for that axis, so a stick held still goes on
            // steering in frames that bring no event.
            controller_axes_[event.controller][event.name] = event.value;
            stick_presses(state, event);
            return;
        case InputEventKind::controller_removed: forget_controller(state, event.controller); return;
        default: return;
    }
}

void InputMapper::press_button(InputState& state, const std::string& button, const std::string& source) {
    // The state changes only on the first source, so a second key for the same button causes no
    // second press.
    if (buttons_.press(button, source)) {
        state.buttons_held.insert(button);
        state.buttons_down.insert(button);
    }
}

void InputMapper::release_button(InputState& state, const std::string& button, const std::string& source) {
    if (buttons_.release(button, source)) {
        state.buttons_held.erase(button);
        state.buttons_up.insert(button);
    }
}

// Goes by what the source actually holds and not by the bindings, which may have changed since the
// press.
void InputMapper::release_all(InputState& state, const std::string& source) {
    std::set<std::string> released;
    buttons_.release_all_from(source, released);
    for (const std::string& button : released) {
        state.buttons_held.erase(button);
        state.buttons_up.insert(button);
    }
}

void InputMapper::press_key(InputState& state, const std::string& key, const std::string& source) {
    if (keys_.press(key, source)) {
        state.keys_held.insert(key);
        state.keys_down.insert(key);
    }
}

void InputMapper::release_key(InputState& state, const std::string& key, const std::string& source) {
    if (keys_.release(key, source)) state.keys_held.erase(key);
}

void InputMapper::controller_button(InputState& state, const InputEvent& event, bool down) {
    const std::string source = "controller " + std::to_string(event.controller);
    auto& held = controller_buttons_[event.controller];
    if (down) {
        held.insert(event.name);
        state.pad_held.insert(event.name);
        state.pad_down.insert(event.name);
    } else {
        // Erased before let_go_of_pad looks, since that searches every controller, this one
        // included.
        held.erase(event.name);
        let_go_of_pad(state, event.name);
    }
    // The button's name is part of the source, so two buttons of one pad bound to the same action
    // are counted apart.
    const std::string pad_source = source + " " + event.name;
    if (down) {
        for (const std::string& button : buttons_of_controller(event.name)) press_button(state, button, pad_source);
    } else {
        release_all(state, pad_source);
    }
    // Back also acts as the Escape key. Its source is the controller alone, which is what
    // forget_controller releases keys by.
    if (event.name == "back") {
        if (down) press_key(state, "escape", source);
        else release_key(state, "escape", source);
    }
}

void InputMapper::stick_presses(InputState& state, const InputEvent& event) {
    auto& held = controller_buttons_[event.controller];
    if (event.name == "lefttrigger" || event.name == "righttrigger") {
        // A trigger pulled half way is a press too, so it can be bound like a button.
        const std::string source = "controller " + std::to_string(event.controller) + " " + event.name;
        // The insert succeeds only on the first reading past the mark, so further readings of a
        // pulled trigger press nothing again.
        if (event.value > stick_press && held.insert(event.name).second) {
            state.pad_held.insert(event.name);
            state.pad_down.insert(event.name);
            for (const std::string& button : buttons_of_controller(event.name)) press_button(state, button, source);
        } else if (event.value < stick_let_go && held.erase(event.name)) {
            let_go_of_pad(state, event.name);
            release_all(state, source);
        }
        return;
    }
    const bool across = event.name == "leftx";
    if (!across && event.name != "lefty") return;
    // The stick reads down (and right) as positive.
    const std::string positive = across ? "stick right" : "stick down";
    const std::string negative = across ? "stick left" : "stick up";
    // Each direction is judged on its own reading, so a stick thrown from 0.8 to -0.8 in one event
    // lets go of "stick right" and presses "stick left". These names reach only the pad sets and
    // press no button.
    const auto pushed = [&](const std::string& name, float reading) {
        if (reading > stick_press && held.insert(name).second) {
            state.pad_held.insert(name);
            state.pad_down.insert(name);
        } else if (reading < stick_let_go && held.erase(name)) {
            let_go_of_pad(state, name);
        }
    };
    pushed(positive, event.value);
    pushed(negative, -event.value);
}

// The caller must already have taken the name out of its own controller's set, or it would be
// found here and stay held.
void InputMapper::let_go_of_pad(InputState& state, const std::string& name) const {
    for (const auto& [id, held] : controller_buttons_)
        if (held.count(name)) return;  // another pad still holds it
    state.pad_held.erase(name);
}

void InputMapper::pointer(InputState& state, const InputEvent& event, float window_height) {
    // Window pixels count from the top and the state's from the bottom: in a window 720 high, y
    // 100 becomes 620.
    const glm::vec2 at(event.position.x, window_height - event.position.y);
    state.pointer = at;
    // The primary button is presented as the touch with id 0, and there is at most one of it.
    const auto touch =
        std::find_if(state.touches.begin(), state.touches.end(), [](const Touch& t) { return t.id == 0; });
    if (event.kind == InputEventKind::pointer_move) {
        if (touch != state.touches.end() && touch->phase != Touch::Ended) {
            touch->position = at;
            // A touch that began this frame keeps that phase even if the pointer also moved, so
            // the beginning is not lost.
            if (touch->phase != Touch::Began) touch->phase = Touch::Moved;
        }
        return;
    }
    const bool down = event.kind == InputEventKind::pointer_down;
    if (event.button == 1) {
        if (down) press_button(state, "Fire2", "mouse");
        else release_button(state, "Fire2", "mouse");
    }
    if (event.button == 2) {
        if (down) press_button(state, "Fire3", "mouse");
        else release_button(state, "Fire3", "mouse");
    }
    if (event.button != 0) return;
    if (down) {
        press_button(state, "Fire1", "mouse");
        state.pointer_held = true;
        // A press while touch 0 is still listed, as after a release in the same frame, restarts
        // that entry instead of adding a second one.
        if (touch != state.touches.end()) *touch = Touch{0, at, Touch::Began};
        else state.touches.push_back(Touch{0, at, Touch::Began});
    } else {
        release_button(state, "Fire1", "mouse");
        state.pointer_held = false;
        if (touch != state.touches.end()) {
            touch->position = at;
            touch->phase = Touch::Ended;
        }
    }
}

void InputMapper::forget_controller(InputState& state, int controller) {
    const std::string source = "controller " + std::to_string(controller);
    std::set<std::string> released;
    // Frees the Escape that Back may be holding. Keys and axes are cleared before the early return
    // below, because a pad may have reported axes and no buttons.
    keys_.release_all_from(source, released);
    for (const std::string& key : released) state.keys_held.erase(key);
    controller_axes_.erase(controller);
    const auto buttons = controller_buttons_.find(controller);
    if (buttons == controller_buttons_.end()) return;
    // The names are moved out and the entry erased first, so let_go_of_pad no longer finds this
    // controller and clears each name unless another pad holds it.
    const std::set<std::string> held = std::move(buttons->second);
    controller_buttons_.erase(buttons);
    for (const std::string& name : held) {
        release_all(state, source + " " + name);
        let_go_of_pad(state, name);
    }
}

void InputMapper::write_axes(InputState& state) const {
    const ControlBindings& b = control_bindings();
    // The arrows work beside the bound keys, whatever those are.
    const auto key = [&](const char* arrow, DriveAction action) {
        return state.keys_held.count(arrow) != 0 || state.keys_held.count(b.key(action)) != 0;
    };
    float horizontal = pair_axis(key("right", DriveAction::steer_right), key("left", DriveAction::steer_left));
    float vertical = pair_axis(key("up", DriveAction::throttle), key("down", DriveAction::brake));
    for (const auto& [id, axes] : controller_axes_) {
        const auto read = [&](const char* name) {
            auto it = axes.find(name);
            return it == axes.end() ? 0.f : it->second;
        };
        take_strongest(horizontal, stick(read("leftx")));
        take_strongest(vertical, -stick(read("lefty")));  // the stick reads down as positive
        // A bound trigger reads how far it is pulled; a bound button all or nothing.
        const auto& held = controller_buttons_.count(id) ? controller_buttons_.at(id) : no_buttons;
        const auto amount = [&](DriveAction action) {
            const std::string& name = b.pad(action);
            // The binding's name decides how it is read: one this pad has reported as an axis
            // gives its pull from 0 to 1, any other gives 1 while held and 0 otherwise.
            return axes.count(name) ? std::clamp(read(name.c_str()), 0.f, 1.f) : float(held.count(name) != 0);
        };
        // Throttle and brake share one axis and offset each other: a pull of 0.9 against 0.4 gives
        // 0.5.
        take_strongest(vertical, amount(DriveAction::throttle) - amount(DriveAction::brake));
        take_strongest(horizontal, amount(DriveAction::steer_right) - amount(DriveAction::steer_left));
    }
    // A pad that has not yet reported an axis is missing from the loop above, so its buttons are
    // read here.
    for (const auto& [id, held] : controller_buttons_) {
        if (controller_axes_.count(id)) continue;  // read with its axes above
        const auto pressed = [&](DriveAction action) { return float(held.count(b.pad(action)) != 0); };
        take_strongest(vertical, pressed(DriveAction::throttle) - pressed(DriveAction::brake));
        take_strongest(horizontal, pressed(DriveAction::steer_right) - pressed(DriveAction::steer_left));
    }
    // Both are written on every update, so they fall back to 0 once nothing is held or pushed.
    state.axes["Horizontal"] = horizontal;
    state.axes["Vertical"] = vertical;
}

}  // namespace velkaro::render
