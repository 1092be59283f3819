// The game window: an SDL2 window with an OpenGL 3.3 core context, resizable,
// drawn at the screen's own pixels on a HiDPI screen, with the game's icon;
// the screen saver held off while open, the software rasteriser's threads kept
// one to a core. F11 and Alt+Enter switch it between a window and the full
// screen. One window at a time.
#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/render/input_event.hpp"

struct SDL_Window;
struct _SDL_GameController;  // NOLINT(bugprone-reserved-identifier): SDL's own name
union SDL_Event;

namespace velkaro::render {

// Where a window stands on the desktop, in window coordinates.
struct WindowPlace {
    int x = 0, y = 0, width = 0, height = 0;
    bool centred = false;  // x and y left to the middle of the screen

    static WindowPlace in_the_middle(int w, int h) { return {0, 0, w, h, true}; }
};

// How the player's window opens.
struct WindowLayout {
    // Where the player left it, or a size asked for; none (or one off every
    // screen now): about two thirds of the screen, in its middle.
    std::optional<WindowPlace> place;
    bool fullscreen = false;
    bool vsync = true;           // off: the engine alone paces the frames
    std::filesystem::path icon;  // a picture file; none: the system's own
};

class Window {
public:
    // Null, with the reason in one log line, when there is no display or no
    // OpenGL 3.3 (the game then runs headless). This size, in the middle of
    // the screen, vsync off.
    static std::unique_ptr<Window> open(const std::string& title, int width = 1280, int height = 720);
    // The player's window, laid out as asked.
    static std::unique_ptr<Window> open(const std::string& title, const WindowLayout& layout);
    // The first place of a window on a screen with this usable area.
    static WindowPlace first_place(const WindowPlace& usable_area);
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

    bool fullscreen() const;
    void set_fullscreen(bool on);
    // Where the window stands when not on the full screen.
    WindowPlace windowed_place() const;
    // Not focused, minimised or hidden: the game pauses and draws nothing.
    bool in_background() const { return !focused_ || minimised_; }
    // Whether the window went into the background since the last call.
    bool take_went_to_background();
    // Sleeps until an event comes or `milliseconds` pass.
    void wait_for_events(int milliseconds);

    glm::ivec2 size() const;           // in window coordinates (pointer positions)
    glm::ivec2 drawable_size() const;  // in pixels (drawing)

    SDL_Window* sdl_window() const { return window_; }
    void* gl_context() const { return context_; }

private:
    Window(SDL_Window* window, void* context) : window_(window), context_(context) {}
    static WindowPlace place_for(const WindowLayout& layout);  // video is up
    static std::unique_ptr<Window> create(const std::string& title, const WindowPlace& place, bool fullscreen,
                                          bool vsync);
    void translate(const SDL_Event& event, std::vector<InputEvent>& out);
    // The window's own keys (fullscreen) and its focus; true when the event
    // is the window's alone and goes no further.
    bool handle_window_event(const SDL_Event& event);
    void show_icon(const std::filesystem::path& file);

    SDL_Window* window_;
    void* context_;
    std::map<int, _SDL_GameController*> controllers_;  // by joystick instance
    WindowPlace windowed_place_;                       // kept while on the full screen
    bool focused_ = true;                              // until the system says otherwise
    bool minimised_ = false;
    bool went_to_background_ = false;
};

}  // namespace velkaro::render
