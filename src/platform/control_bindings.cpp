/*
 * Keeps one key and one pad button per drive action and answers which action a name belongs to.
 * Both arrays run parallel to drive_actions, so an action's enum value is also its index in the
 * table and in the arrays; the three orders must stay the same. bind_key and bind_pad share one
 * template that swaps names on a clash, so starting from the distinct defaults no name ends up on
 * two actions.
 */
#include "platform/control_bindings.hpp"

#include <algorithm>
#include <cctype>

namespace velkaro {
namespace {

template <class Names>
std::optional<DriveAction> holder_of(const Names& names, const std::string& name) {
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return drive_actions[i].action;
    return std::nullopt;
}

template <class Names>
std::optional<DriveAction> bind(Names& names, size_t at, const std::string& name, bool reserved) {
    if (name.empty() || reserved) return drive_actions[at].action;
    const auto other = holder_of(names, name);
    // The old holder must get this action's name before it is overwritten. With the defaults,
    // binding "s" to throttle gives brake "w", then throttle "s", and answers brake.
    if (other) names[static_cast<size_t>(*other)] = names[at];  // they swap
    names[at] = name;
    // Binding an action to the name it already has finds itself as holder; nothing changes and no
    // clash is answered.
    if (other && *other == drive_actions[at].action) return std::nullopt;
    return other;
}

std::string upper(std::string text) {
    // toupper is undefined for negative values, which a plain char may hold in non-ASCII text.
    for (char& c : text) c = char(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

const DriveActionInfo& info_of(DriveAction action) { return drive_actions[static_cast<size_t>(action)]; }

bool is_reserved_key(const std::string& key) {
    static const char* const reserved[] = {"up", "down", "left", "right", "escape", "return", "tab", "keypad enter"};
    return std::any_of(std::begin(reserved), std::end(reserved), [&](const char* r) { return key == r; });
}

bool is_reserved_pad_button(const std::string& button) { return button == "b" || button == "back"; }

std::optional<DriveAction> ControlBindings::bind_key(DriveAction action, const std::string& key) {
    return bind(keys_, index(action), key, is_reserved_key(key));
}

std::optional<DriveAction> ControlBindings::bind_pad(DriveAction action, const std::string& button) {
    return bind(pads_, index(action), button, is_reserved_pad_button(button));
}

std::optional<DriveAction> ControlBindings::action_of_key(const std::string& key) const {
    return holder_of(keys_, key);
}

std::optional<DriveAction> ControlBindings::action_of_pad(const std::string& button) const {
    return holder_of(pads_, button);
}

void ControlBindings::reset() {
    for (size_t i = 0; i < drive_actions.size(); ++i) {
        keys_[i] = drive_actions[i].key;
        pads_[i] = drive_actions[i].pad;
    }
}

bool ControlBindings::is_default() const {
    for (size_t i = 0; i < drive_actions.size(); ++i)
        if (keys_[i] != drive_actions[i].key || pads_[i] != drive_actions[i].pad) return false;
    return true;
}

bool presses_bound_key(const std::string& pressed, const std::string& bound) {
    if (pressed == bound) return true;
    // Strips the side: "left shift" becomes "shift", while the arrow key "left" has no space after
    // it and stays whole.
    const auto side_of = [](const std::string& key) -> std::string {
        for (const char* side : {"left ", "right "})
            if (key.rfind(side, 0) == 0) return key.substr(std::string(side).size());
        return key;
    };
    const std::string modifier = side_of(bound);
    // Only a modifier bound with its side goes on to the loose match. Bound "left shift" accepts
    // "right shift" and "shift"; a key bound without a side matches only itself.
    if (modifier == bound || (modifier != "shift" && modifier != "ctrl" && modifier != "alt")) return false;
    return side_of(pressed) == modifier;
}

ControlBindings& control_bindings() {
    // Built with the defaults on first use and shared by all callers.
    static ControlBindings bindings;
    return bindings;
}

std::string key_caption(const std::string& key) { return upper(key); }

std::string pad_caption(const std::string& button) {
    static const std::pair<const char*, const char*> names[] = {
        {"righttrigger", "RIGHT TRIGGER"},
        {"lefttrigger", "LEFT TRIGGER"},
        {"rightshoulder", "RIGHT BUMPER"},
        {"leftshoulder", "LEFT BUMPER"},
        {"dpleft", "D-PAD LEFT"},
        {"dpright", "D-PAD RIGHT"},
        {"dpup", "D-PAD UP"},
        {"dpdown", "D-PAD DOWN"},
        {"leftstick", "LEFT STICK PRESS"},
        {"rightstick", "RIGHT STICK PRESS"},
    };
    for (const auto& [name, caption] : names)
        if (button == name) return caption;
    // Names outside the table, such as "a" or "start", are simply put in capitals.
    return upper(button);
}

}  // namespace velkaro
