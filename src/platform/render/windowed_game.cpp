/*
 * Runs the engine inside a window, from opening it to saving its last place. run() settles the
 * layout, opens the window, loads the start scene and hands over to play(), which repeats step()
 * until the window closes, the game quits or a screenshot is due. Each step reads the window's
 * events into the engine's screen size, input and widgets before the engine ticks. While the
 * player is away, play() only waits for events and reads them, without ticking. A file-wide
 * pointer to the window opened last serves the static screenshot call.
 */
#include "platform/render/windowed_game.hpp"

#include <algorithm>
#include <chrono>
#include <iostream>
#include <thread>

#include "platform/application.hpp"
#include "platform/frame_phases.hpp"
#include "platform/input.hpp"
#include "platform/log.hpp"
#include "platform/render/window_memory.hpp"
#include "platform/rumble.hpp"
#include "platform/scene_manager.hpp"
#include "platform/screen.hpp"

namespace velkaro::render {
namespace {

// Not an owner: the constructor sets it and the destructor clears it, unless a later window has
// taken it over.
WindowedGame* open_game = nullptr;

using Clock = std::chrono::steady_clock;

Clock::duration frame_period(int target_frame_rate) {
    if (target_frame_rate <= 0) return Clock::duration::zero();  // as fast as it goes
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / target_frame_rate));
}

}  // namespace

std::unique_ptr<WindowedGame> WindowedGame::open(Engine& engine, int width, int height) {
    return around(engine, Window::open("Velkaro", width, height));
}

std::unique_ptr<WindowedGame> WindowedGame::open(Engine& engine, const WindowLayout& layout) {
    return around(engine, Window::open("Velkaro", layout));
}

// Each part is built on the window, so the first failure ends the chain and the parts already made
// are released on return.
std::unique_ptr<WindowedGame> WindowedGame::around(Engine& engine, std::unique_ptr<Window> window) {
    if (!window) return nullptr;
    auto renderer = Renderer::create(*window);
    if (!renderer) return nullptr;
    auto ui = UiLayer::create(*window);
    if (!ui) return nullptr;
    return std::unique_ptr<WindowedGame>(
        new WindowedGame(engine, std::move(window), std::move(renderer), std::move(ui)));
}

WindowedGame::WindowedGame(Engine& engine, std::unique_ptr<Window> window, std::unique_ptr<Renderer> renderer,
                           std::unique_ptr<UiLayer> ui)
    : engine_(engine), window_(std::move(window)), renderer_(std::move(renderer)), ui_(std::move(ui)) {
    // Uses the members, since the parameters of the same names were moved from and are null by
    // now.
    scene_renderer_ = std::make_unique<SceneRenderer>(engine_, *window_, *renderer_, *ui_);
    const glm::ivec2 size = window_->size();
    engine_.screen().width = size.x;
    engine_.screen().height = size.y;
    open_game = this;
    // Pads SDL does not know yet, from the game's own list (before the first
    // events open the pads plugged in).
    Window::add_controller_mappings((engine_.assets().data_dir() / "gamecontrollerdb.txt").string());
}

// The scene renderer refers to the other parts and goes first. The window is left to member
// destruction after this body, so it outlives all that was built on it.
WindowedGame::~WindowedGame() {
    if (open_game == this) open_game = nullptr;
    scene_renderer_.reset();
    ui_.reset();
    renderer_.reset();
}

int WindowedGame::run(Engine& engine, const WindowedOptions& options) {
    // The window's own reason goes to the log file; the player gets one line.
    WindowLayout layout = options.layout;
    if (!options.window_file.empty()) {
        const WindowLayout left = remembered_layout(options.window_file);
        layout.place = left.place;
        layout.fullscreen = left.fullscreen;
    }
    // Applied after the file, so an explicit request wins over the remembered state, whether it
    // asks for the full screen or for a window.
    if (options.fullscreen) layout.fullscreen = *options.fullscreen;
    log_to_stderr(false);
    auto game = open(engine, layout);
    log_to_stderr(true);
    if (!game) {
        std::cerr << "velkaro: no display; use --headless\n";
        return no_display;
    }
    const bool started =
        options.start_scene.empty() ? engine.scenes().load(0) : engine.scenes().load(options.start_scene);
    if (!started) return failed;
    game->frame_cap_ = options.frame_cap;
    game->pauses_when_away_ = true;
    const int status = game->play(options);
    // Also reached when the screenshot could not be written; a start scene that fails to load
    // returns earlier and leaves the file untouched.
    if (!options.window_file.empty()) remember_window(options.window_file, game->window());
    return status;
}

int WindowedGame::play(const WindowedOptions& options) {
    // Only a screenshot run needs the picture of every frame kept.
    scene_renderer_->set_keeps_frames(!options.screenshot.empty());
    Clock::time_point last = Clock::now();
    double played_seconds = 0.0;
    bool first_frame = true;
    while (!closed_ && !engine_.app().quit_requested()) {
        const Clock::time_point start = Clock::now();
        // A screenshot run never sleeps here, so it gets its picture even when its window has no
        // focus.
        if (pauses_when_away_ && options.screenshot.empty() && sleeping_in_background()) {
            last = Clock::now();  // the time away is no game time
            continue;
        }
        const float real_dt = std::chrono::duration<float>(start - last).count();
        last = start;
        step(real_dt, options.each_frame);
        if (first_frame)
            log_line("first frame shown " + std::to_string(frame_phases().first_frame_seconds()) + " s after start");
        first_frame = false;
        played_seconds += real_dt;
        // With `screenshot_after` at 0 the picture is taken right after the first frame.
        if (!options.screenshot.empty() && played_seconds >= options.screenshot_after)
            return scene_renderer_->save_shown_frame(options.screenshot) ? played : failed;
        FramePhases::Scope waiting(FramePhase::waiting);
        // The longer period wins: a target of 60 and a cap of 30 give 33.3 ms a frame. It is
        // counted from the frame's start, so work time is included, and a late frame does not
        // sleep at all.
        std::this_thread::sleep_until(
            start + std::max(frame_period(engine_.screen().target_frame_rate), frame_period(frame_cap_)));
    }
    return played;
}

void WindowedGame::step(float real_dt, const std::function<void()>& before_frame) {
    read_events();
    if (before_frame) before_frame();
    scene_renderer_->begin_frame();
    engine_.tick(real_dt);
}

void WindowedGame::read_events() {
    const std::vector<InputEvent> events = window_->poll_events();
    for (const InputEvent& e : events) {
        if (e.kind == InputEventKind::quit) closed_ = true;
    }
    // The mark is taken before the setting is looked at, so a departure while pausing is off is
    // dropped and cannot surface later when it is turned on.
    if (window_->take_went_to_background() && pauses_when_away_) tell_the_game_it_went_away();
    // Window coordinates, not pixels, because pointer positions come in the same units.
    const glm::ivec2 size = window_->size();
    engine_.screen().width = size.x;
    engine_.screen().height = size.y;
    input_.update(engine_.input(), events, float(size.y));
    press_widgets(events);
    if (const auto shake = take_rumble()) window_->rumble(shake->strength, shake->seconds);
}

// Waits at most 250 ms and then reads the events, so closing the window or coming back is noticed.
// The last line asks again, letting play() draw at once on return. The step that sees the player
// leave still ticks, so the game handles its pause message before the sleep begins.
bool WindowedGame::sleeping_in_background() {
    if (!window_->in_background()) return false;
    window_->wait_for_events(250);
    read_events();
    return window_->in_background();
}

void WindowedGame::tell_the_game_it_went_away() {
    std::vector<GameObject*> roots;
    // The list is copied first because a handler may add roots while the message goes round, which
    // would upset a loop over the engine's own list.
    for (const auto& root : engine_.roots()) roots.push_back(root.get());
    for (GameObject* root : roots) engine_.broadcast_message(*root, "OnApplicationPause", Value(true));
}

void WindowedGame::press_widgets(const std::vector<InputEvent>& events) {
    WidgetInput& pointer = scene_renderer_->widget_input();
    for (const InputEvent& e : events) {
        const bool press =
            e.button == 0 && (e.kind == InputEventKind::pointer_down || e.kind == InputEventKind::pointer_up);
        // Moves matter only while a press is held, which spares a layout for every idle pointer
        // move.
        const bool drag = e.kind == InputEventKind::pointer_move && pointer.held();
        if (!press && !drag) continue;
        // Laid out anew each time: a click may have changed what stands where,
        // or loaded another scene.
        const auto widgets = lay_out_widgets(engine_.roots(), glm::vec2(window_->size()));
        if (e.kind == InputEventKind::pointer_down) pointer.pointer_down(e.position, widgets);
        else if (e.kind == InputEventKind::pointer_up) pointer.pointer_up(e.position, widgets);
        else pointer.pointer_move(e.position, widgets);
    }
}

bool WindowedGame::save_screenshot(const std::filesystem::path& file) {
    return open_game && open_game->scene_renderer_->save_shown_frame(file);
}

}  // namespace velkaro::render
