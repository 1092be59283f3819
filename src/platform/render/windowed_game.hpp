// The game in a window: the SDL window, the renderer and the interface
// layer around the engine, the window's events turned into the engine's
// input (and into presses of the interface widgets), and the frame loop
// paced to the screen's target frame rate and the player's frame cap. In the
// player's run, when they turn away (focus lost, minimised) the game is told
// ("OnApplicationPause", true: a race pauses) and draws nothing until they
// come back.
#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/render/input_mapping.hpp"
#include "platform/render/scene_renderer.hpp"

namespace velkaro::render {

// The window of tests and pictures: 1280 x 720 in the middle of the screen, vsync off.
inline WindowLayout tools_window() {
    WindowLayout layout;
    layout.place = WindowPlace::in_the_middle(1280, 720);
    layout.vsync = false;
    return layout;
}

struct WindowedOptions {
    std::string start_scene;  // empty: the scene at build index 0
    // When set: after `screenshot_after` real seconds the picture the player
    // sees is written there as PNG, and the game quits.
    std::filesystem::path screenshot;
    float screenshot_after = 0.f;
    // Extra work each frame, after the input is read and before the engine's frame.
    std::function<void()> each_frame;
    // How the window opens; the place and full screen come from `window_file`
    // when it has them, and the window's last place goes back there.
    WindowLayout layout = tools_window();
    std::filesystem::path window_file;
    std::optional<bool> fullscreen;  // asked for (command line, setting): over what the file says
    int frame_cap = 0;               // frames a second at most; 0: only the game's own target rate
};

class WindowedGame {
public:
    // Exit codes of run().
    static constexpr int played = 0;
    static constexpr int failed = 1;  // the start scene did not load, or the screenshot was not written
    static constexpr int no_display = 3;

    // Plays until the window is closed or the game quits. Without a display
    // it writes one line saying so and returns no_display.
    static int run(Engine& engine, const WindowedOptions& options);

    // A window on the engine for a loop of someone else's (the console);
    // null, with the reason in the log, when there is no display.
    static std::unique_ptr<WindowedGame> open(Engine& engine, int width = 1280, int height = 720);
    static std::unique_ptr<WindowedGame> open(Engine& engine, const WindowLayout& layout);
    ~WindowedGame();
    WindowedGame(const WindowedGame&) = delete;
    WindowedGame& operator=(const WindowedGame&) = delete;

    // One frame of `real_dt` seconds: the window's events into the input,
    // `before_frame`, the engine's frame, and the picture shown.
    void step(float real_dt, const std::function<void()>& before_frame = {});
    // The player closed the window.
    bool closed() const { return closed_; }
    // Whether the game is told when the player turns away (run() says so; a
    // window of tests or the console, beside others on one display, is not).
    void set_pauses_when_away(bool on) { pauses_when_away_ = on; }

    // Writes the picture last shown in the open window as PNG; false when
    // no window is open or the file cannot be written.
    static bool save_screenshot(const std::filesystem::path& file);

    Window& window() { return *window_; }
    SceneRenderer& scene_renderer() { return *scene_renderer_; }
    Renderer& renderer() { return *renderer_; }
    UiLayer& ui() { return *ui_; }

private:
    static std::unique_ptr<WindowedGame> around(Engine& engine, std::unique_ptr<Window> window);
    WindowedGame(Engine& engine, std::unique_ptr<Window> window, std::unique_ptr<Renderer> renderer,
                 std::unique_ptr<UiLayer> ui);
    void read_events();
    // While the player is away: no frames, only a wait for the window's events.
    bool sleeping_in_background();
    void tell_the_game_it_went_away();
    void press_widgets(const std::vector<InputEvent>& events);
    int play(const WindowedOptions& options);

    Engine& engine_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<UiLayer> ui_;
    std::unique_ptr<SceneRenderer> scene_renderer_;
    InputMapper input_;
    bool closed_ = false;
    bool pauses_when_away_ = false;
    int frame_cap_ = 0;
};

}  // namespace velkaro::render
