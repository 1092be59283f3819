// What the player presses this frame: named buttons ("Fire1", "Fire2"), axes
// ("Horizontal", "Vertical"), keys, touches and the pointer. The window (or
// the console) fills it before each frame; game code only reads it.
#pragma once
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/math.hpp"

namespace velkaro {

// A stick's reading without its resting wobble: 0 inside `dead_zone`, then
// rising to 1 at full travel; a reading past full travel counts as full.
inline float outside_dead_zone(float value, float dead_zone) {
    const float size = std::min(std::abs(value), 1.f);
    return size <= dead_zone ? 0.f : std::copysign((size - dead_zone) / (1.f - dead_zone), value);
}

struct Touch {
    int id = 0;
    Vec2 position{0};  // pixels from the bottom-left corner
    enum Phase { Began, Moved, Stationary, Ended } phase = Began;
};

struct InputState {
    std::set<std::string> buttons_held;
    std::set<std::string> buttons_down;  // pressed this frame
    std::set<std::string> buttons_up;    // released this frame
    std::set<std::string> keys_held;     // "left", "a", "space", "escape", ...
    std::set<std::string> keys_down;
    // A gamepad's buttons by their SDL names ("a", "b", "start", "dpup",
    // "leftshoulder"); the left stick pushed past half way counts as a
    // press of "stick up", "stick down", "stick left" or "stick right".
    std::set<std::string> pad_held;
    std::set<std::string> pad_down;
    std::map<std::string, float> axes;  // -1..1
    std::vector<Touch> touches;
    Vec2 pointer{0};
    bool pointer_held = false;
    float wheel = 0.f;            // wheel steps this frame, forward positive
    Vec3 acceleration{0, -1, 0};  // the device's tilt, as a phone reports it

    bool get_button(const std::string& name) const { return buttons_held.count(name) != 0; }
    bool get_button_down(const std::string& name) const { return buttons_down.count(name) != 0; }
    bool get_button_up(const std::string& name) const { return buttons_up.count(name) != 0; }
    bool get_key(const std::string& key) const { return keys_held.count(key) != 0; }
    bool get_key_down(const std::string& key) const { return keys_down.count(key) != 0; }
    bool get_pad_down(const std::string& button) const { return pad_down.count(button) != 0; }
    float get_axis(const std::string& name) const {
        auto it = axes.find(name);
        return it == axes.end() ? 0.f : it->second;
    }
    // Forgets what was pressed or released this frame (held keys stay).
    void end_frame() {
        buttons_down.clear();
        buttons_up.clear();
        keys_down.clear();
        pad_down.clear();
        wheel = 0.f;
    }
};

}  // namespace velkaro
