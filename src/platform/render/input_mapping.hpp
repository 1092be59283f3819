// Turns the window's events into what the player presses this frame, by the
// control bindings: the arrows, the bound keys (WASD), a controller's left
// stick and its bound triggers and d-pad onto the axes "Horizontal" and
// "Vertical" (right trigger forward, left trigger back); the bound handbrake
// (space, a controller's A) the button "Jump"; the bound nitro (shift, X)
// and the right mouse button "Fire2"; the bound pause (P, Start) "Pause";
// Ctrl and the left mouse button "Fire1"; Escape and a controller's Back
// the key "escape" and the button "Cancel", a controller's B "Cancel".
// Every controller button also goes in by its own name. Keys go in by their lower-case names ("left", "a",
// "space", "left shift"); the mouse is touch 0 and the pointer, in pixels
// from the bottom-left.
#pragma once
#include <map>
#include <set>
#include <span>
#include <string>

#include <glm/vec2.hpp>

#include "platform/input.hpp"
#include "platform/render/input_event.hpp"

namespace velkaro::render {

class InputMapper {
public:
    // One frame's events into `state`, which the engine cleared of last
    // frame's presses; `window_height` turns pointer positions bottom-up.
    void update(InputState& state, std::span<const InputEvent> events, float window_height);

private:
    // Something held down by several sources (both shift keys, two pads).
    struct Held {
        std::map<std::string, std::set<std::string>> sources;
        // True when the first source pressed it.
        bool press(const std::string& name, const std::string& source);
        // True when the last source let go.
        bool release(const std::string& name, const std::string& source);
        void release_all_from(const std::string& source, std::set<std::string>& released);
    };

    void apply(const InputEvent& event, InputState& state, float window_height);
    void press_button(InputState& state, const std::string& button, const std::string& source);
    void release_button(InputState& state, const std::string& button, const std::string& source);
    void press_key(InputState& state, const std::string& key, const std::string& source);
    void release_key(InputState& state, const std::string& key, const std::string& source);
    void controller_button(InputState& state, const InputEvent& event, bool down);
    void release_all(InputState& state, const std::string& source);
    void stick_presses(InputState& state, const InputEvent& event);
    void let_go_of_pad(InputState& state, const std::string& name) const;
    void pointer(InputState& state, const InputEvent& event, float window_height);
    void forget_controller(InputState& state, int controller);
    void write_axes(InputState& state) const;

    Held buttons_, keys_;
    std::map<int, std::map<std::string, float>> controller_axes_;
    std::map<int, std::set<std::string>> controller_buttons_;
};

}  // namespace velkaro::render
