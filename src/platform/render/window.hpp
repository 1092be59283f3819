// The game window: an SDL2 window with an OpenGL 3.3 core context, resizable,
// vsync off (the engine paces frames), the screen saver held off while open,
// the software rasteriser's threads kept one to a core.
// One window at a time.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/render/input_event.hpp"

struct SDL_Window;
struct _SDL_GameController;  // NOLINT(bugprone-reserved-identifier): SDL's own name
union SDL_Event;

namespace velkaro::render {

class Window {
public:
    // Null, with the reason in one log line, when there is no display or no
    // OpenGL 3.3 (the game then runs headless).
    static std::unique_ptr<Window> open(const std::string& title, int width = 1280, int height = 720);
    // Whether a display is there to open a window on (the reason in the log when not).
    static bool display_available();
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Everything that happened since the last call. Game controllers are
    // opened as they are plugged in. A live interface layer sees the events too.
    std::vector<InputEvent> poll_events();
    // Shakes every open gamepad that can rumble.
    void rumble(float strength, float seconds);
    // Adds the gamepad mappings of an SDL controller database file to SDL's
    // own; how many it added, or -1 (with a log line) when it cannot be read.
    static int add_controller_mappings(const std::string& file);

    void swap_buffers();

    glm::ivec2 size() const;           // in window coordinates (pointer positions)
    glm::ivec2 drawable_size() const;  // in pixels (drawing)

    SDL_Window* sdl_window() const { return window_; }
    void* gl_context() const { return context_; }

private:
    Window(SDL_Window* window, void* context) : window_(window), context_(context) {}
    void translate(const SDL_Event& event, std::vector<InputEvent>& out);

    SDL_Window* window_;
    void* context_;
    std::map<int, _SDL_GameController*> controllers_;  // by joystick instance
};

}  // namespace velkaro::render
