#include "platform/render/windowed_game.hpp"

#include <chrono>
#include <iostream>
#include <thread>

#include "platform/application.hpp"
#include "platform/input.hpp"
#include "platform/rumble.hpp"
#include "platform/log.hpp"
#include "platform/scene_manager.hpp"
#include "platform/screen.hpp"

namespace velkaro::render {
namespace {

WindowedGame* open_game = nullptr;

using Clock = std::chrono::steady_clock;

Clock::duration frame_period(int target_frame_rate) {
    if (target_frame_rate <= 0) return Clock::duration::zero();  // as fast as it goes
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / target_frame_rate));
}

}  // namespace

std::unique_ptr<WindowedGame> WindowedGame::open(Engine& engine, int width, int height) {
    auto window = Window::open("Velkaro", width, height);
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
    scene_renderer_ = std::make_unique<SceneRenderer>(engine_, *window_, *renderer_, *ui_);
    const glm::ivec2 size = window_->size();
    engine_.screen().width = size.x;
    engine_.screen().height = size.y;
    open_game = this;
    // Pads SDL does not know yet, from the game's own list (before the first
    // events open the pads plugged in).
    Window::add_controller_mappings((engine_.assets().data_dir() / "gamecontrollerdb.txt").string());
}

WindowedGame::~WindowedGame() {
    if (open_game == this) open_game = nullptr;
    scene_renderer_.reset();
    ui_.reset();
    renderer_.reset();
}

int WindowedGame::run(Engine& engine, const WindowedOptions& options) {
    // The window's own reason goes to the log file; the player gets one line.
    log_to_stderr(false);
    auto game = open(engine, options.width, options.height);
    log_to_stderr(true);
    if (!game) {
        std::cerr << "velkaro: no display; use --headless\n";
        return no_display;
    }
    const bool started =
        options.start_scene.empty() ? engine.scenes().load(0) : engine.scenes().load(options.start_scene);
    if (!started) return failed;
    return game->play(options);
}

int WindowedGame::play(const WindowedOptions& options) {
    // Only a screenshot run needs the picture of every frame kept.
    scene_renderer_->set_keeps_frames(!options.screenshot.empty());
    Clock::time_point last = Clock::now();
    double played_seconds = 0.0;
    while (!closed_ && !engine_.app().quit_requested()) {
        const Clock::time_point start = Clock::now();
        const float real_dt = std::chrono::duration<float>(start - last).count();
        last = start;
        step(real_dt, options.each_frame);
        played_seconds += real_dt;
        if (!options.screenshot.empty() && played_seconds >= options.screenshot_after)
            return scene_renderer_->save_shown_frame(options.screenshot) ? played : failed;
        std::this_thread::sleep_until(start + frame_period(engine_.screen().target_frame_rate));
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
    const glm::ivec2 size = window_->size();
    engine_.screen().width = size.x;
    engine_.screen().height = size.y;
    input_.update(engine_.input(), events, float(size.y));
    press_widgets(events);
    if (const auto shake = take_rumble()) window_->rumble(shake->strength, shake->seconds);
}

void WindowedGame::press_widgets(const std::vector<InputEvent>& events) {
    WidgetInput& pointer = scene_renderer_->widget_input();
    for (const InputEvent& e : events) {
        const bool press = e.button == 0 && (e.kind == InputEventKind::pointer_down || e.kind == InputEventKind::pointer_up);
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
