// What the window reports each frame, in a form the engine reads without
// knowing SDL.
#pragma once
#include <string>

#include <glm/vec2.hpp>

namespace velkaro::render {

enum class InputEventKind {
    key_down,
    key_up,
    pointer_down,
    pointer_up,
    pointer_move,
    wheel,
    window_resized,
    quit,
    controller_added,
    controller_removed,
    controller_button_down,
    controller_button_up,
    controller_axis,
};

struct InputEvent {
    InputEventKind kind = InputEventKind::quit;
    // Keys: the SDL scancode and its name ("Escape", "A", "Left Ctrl"), by
    // the key's place on a US keyboard whatever the layout.
    // Controller buttons and axes: their SDL number and name ("a", "leftx").
    int code = 0;
    std::string name;
    bool repeat = false;      // a key held down, repeated
    int button = 0;           // pointer: 0 primary, 1 secondary, 2 middle, 3 and 4 side
    glm::vec2 position{0.f};  // pointer, window pixels from the top left
    glm::vec2 delta{0.f};     // pointer motion; wheel steps (y up positive)
    glm::ivec2 size{0};       // window_resized: the new size
    int controller = 0;       // which controller (stays the same while plugged in)
    float value = 0.f;        // controller axis, -1..1
};

}  // namespace velkaro::render
