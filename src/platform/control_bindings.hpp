// Which key and which gamepad button drive each action. Keys go by their
// place on the keyboard (the window's scancode names, lower case: "w",
// "left shift"), so the WASD shape holds on every layout; pad buttons by
// SDL's names ("a", "righttrigger"). The arrows, Escape and the pad's B and
// left stick stay as they are whatever the bindings say: they are the
// menus' own. One key or button drives one action: binding it to another
// hands the other action the key this one had.
#pragma once
#include <array>
#include <optional>
#include <string>

namespace velkaro {

enum class DriveAction { throttle, brake, steer_left, steer_right, handbrake, nitro, pause };

struct DriveActionInfo {
    DriveAction action;
    const char* id;     // in the store: "binding_key_<id>", "binding_pad_<id>"
    const char* label;  // as the controls screen shows it, in English
    const char* key;    // the default key
    const char* pad;    // the default pad button or trigger
};

constexpr std::array<DriveActionInfo, 7> drive_actions{{
    {DriveAction::throttle, "throttle", "THROTTLE", "w", "righttrigger"},
    {DriveAction::brake, "brake", "BRAKE AND REVERSE", "s", "lefttrigger"},
    {DriveAction::steer_left, "steer_left", "STEER LEFT", "a", "dpleft"},
    {DriveAction::steer_right, "steer_right", "STEER RIGHT", "d", "dpright"},
    {DriveAction::handbrake, "handbrake", "HANDBRAKE", "space", "a"},
    {DriveAction::nitro, "nitro", "NITRO", "left shift", "x"},
    {DriveAction::pause, "pause", "PAUSE", "p", "start"},
}};

const DriveActionInfo& info_of(DriveAction action);

// Keys and pad buttons the menus keep for themselves.
bool is_reserved_key(const std::string& key);
bool is_reserved_pad_button(const std::string& button);

class ControlBindings {
public:
    ControlBindings() { reset(); }

    const std::string& key(DriveAction action) const { return keys_[index(action)]; }
    const std::string& pad(DriveAction action) const { return pads_[index(action)]; }

    // Binds `key` (lower case) to `action`. When another action had it, that
    // action takes this one's old key, and is answered; a reserved or empty
    // key changes nothing and answers `action` itself.
    std::optional<DriveAction> bind_key(DriveAction action, const std::string& key);
    std::optional<DriveAction> bind_pad(DriveAction action, const std::string& button);

    // The action a key or a pad button drives, if any.
    std::optional<DriveAction> action_of_key(const std::string& key) const;
    std::optional<DriveAction> action_of_pad(const std::string& button) const;

    void reset();
    bool is_default() const;

    // While the controls screen waits for a new key, the keys and the pad
    // leave the focus alone.
    void set_listening(bool listening) { listening_ = listening; }
    bool listening() const { return listening_; }

private:
    bool listening_ = false;
    static size_t index(DriveAction action) { return static_cast<size_t>(action); }
    std::array<std::string, drive_actions.size()> keys_, pads_;
};

// Whether the key `pressed` is the bound one: either shift, ctrl or alt key
// (or the plain "shift" a script may name) counts as the one bound.
bool presses_bound_key(const std::string& pressed, const std::string& bound);

// The bindings the window reads and the controls screen changes.
ControlBindings& control_bindings();

// How a key or a pad button is written for the player ("LEFT SHIFT", "RIGHT TRIGGER").
std::string key_caption(const std::string& key);
std::string pad_caption(const std::string& button);

}  // namespace velkaro
