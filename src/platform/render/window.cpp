/*
 * Owns the program's one SDL window with its OpenGL context and turns SDL's events into
 * InputEvents. Both open functions first check that no window exists and that a real display is
 * there, then share create. SDL is started and shut down as a whole: failed attempts, the display
 * probe and the destructor all end in SDL_Quit, so window_is_open has to keep the first two away
 * from a living window. After opening, poll_events drains the queue and also opens and closes the
 * game controllers.
 */
#include "platform/render/window.hpp"

#include <algorithm>

#include <SDL.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include "platform/log.hpp"
#include "platform/render/rasteriser_threads.hpp"

namespace velkaro::render {
namespace {

// Set once the window and its context both exist, cleared at the end of the destructor.
bool window_is_open = false;

// SDL counts left, middle, right as 1, 2, 3; here they become 0, 2, 1. Further buttons move down
// by one, so SDL's 4 becomes 3.
int pointer_button(Uint8 sdl_button) {
    switch (sdl_button) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return int(sdl_button) - 1;
    }
}

// SDL's video started on a real display. Without one SDL falls back to
// drivers that show nothing; only someone who names one in SDL_VIDEODRIVER gets it.
bool video_with_display() {
    // On success SDL stays running, and it may also be running after the driver check below says
    // no, so the caller is the one to call SDL_Quit.
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        log_line(std::string("window: no display (") + SDL_GetError() + ")");
        return false;
    }
    const std::string driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    // With SDL_VIDEODRIVER set to "dummy" and that driver running this passes; if SDL chose
    // "dummy" by itself it counts as no display.
    if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
        log_line("window: no display (SDL found only its " + driver + " video driver)");
        return false;
    }
    return true;
}

// Whether a window may open now: none is open and a display is there.
bool may_open_a_window() {
    // Must come before the display check, whose failure path calls SDL_Quit and would take the
    // open window down with it.
    if (window_is_open) {
        log_line("window: a window is already open");
        return false;
    }
    if (!video_with_display()) {
        SDL_Quit();
        return false;
    }
    return true;
}

}  // namespace

bool Window::display_available() {
    // An open window already proves there is a display, and the SDL_Quit below would destroy it.
    if (window_is_open) return true;
    const bool available = video_with_display();
    SDL_Quit();
    return available;
}

std::unique_ptr<Window> Window::open(const std::string& title, int width, int height) {
    if (!may_open_a_window()) return nullptr;
    // Sizes of zero or less are raised to 1.
    return create(title, WindowPlace::in_the_middle(std::max(width, 1), std::max(height, 1)), false, false);
}

std::unique_ptr<Window> Window::open(const std::string& title, const WindowLayout& layout) {
    if (!may_open_a_window()) return nullptr;
    auto window = create(title, place_for(layout), layout.fullscreen, layout.vsync);
    if (window && !layout.icon.empty()) window->show_icon(layout.icon);
    return window;
}

// Video is up: the window, its context and the engine's hold on the screen.
std::unique_ptr<Window> Window::create(const std::string& title, const WindowPlace& place, bool fullscreen,
                                       bool vsync) {
    // Controllers are optional: a failure is logged and the window opens without them.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        log_line(std::string("window: no game controllers (") + SDL_GetError() + ")");

    // SDL reads these when it creates the window and the context, so they have to be set first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    // The desktop kind of full screen keeps the display's current mode. Allowing high DPI means
    // the drawable can have more pixels than the window has units.
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI |
                         (fullscreen ? Uint32(SDL_WINDOW_FULLSCREEN_DESKTOP) : 0u);
    const int x = place.centred ? int(SDL_WINDOWPOS_CENTERED) : place.x;
    const int y = place.centred ? int(SDL_WINDOWPOS_CENTERED) : place.y;
    SDL_Window* window = SDL_CreateWindow(title.c_str(), x, y, place.width, place.height, flags);
    if (!window) {
        log_line(std::string("window: cannot open a window (") + SDL_GetError() + ")");
        // Each failure undoes what was started so far and leaves window_is_open false, so a later
        // open can try again.
        SDL_Quit();
        return nullptr;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        log_line(std::string("window: no OpenGL 3.3 core context (") + SDL_GetError() + ")");
        SDL_DestroyWindow(window);
        SDL_Quit();
        return nullptr;
    }
    // The swap interval set next applies to the current context.
    SDL_GL_MakeCurrent(window, context);
    // Vsync where the driver has it (adaptive first, so a late frame is not held a whole refresh).
    if (!vsync || (SDL_GL_SetSwapInterval(-1) != 0 && SDL_GL_SetSwapInterval(1) != 0)) SDL_GL_SetSwapInterval(0);
    spread_rasteriser_threads();
    SDL_DisableScreenSaver();
    window_is_open = true;
    auto opened = std::unique_ptr<Window>(new Window(window, context));
    opened->windowed_place_ = place;  // kept for leaving the full screen
    // In a window, the place is taken again from the opened window, which need not match what was
    // asked for.
    if (!fullscreen) opened->windowed_place_ = opened->windowed_place();
    // The two differ on high-DPI displays, where a 1280x720 window may have 2560x1440 pixels.
    const glm::ivec2 size = opened->size(), pixels = opened->drawable_size();
    log_line("window: open, " + std::to_string(size.x) + "x" + std::to_string(size.y) + " (" +
             std::to_string(pixels.x) + "x" + std::to_string(pixels.y) + " pixels)" +
             (fullscreen ? " on the full screen" : ""));
    return opened;
}

// Takes things down in reverse: controllers while SDL still runs, the context before its window,
// SDL last. The flag falls after SDL_Quit, so no new window can start in between.
Window::~Window() {
    for (auto& [id, controller] : controllers_) SDL_GameControllerClose(controller);
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_EnableScreenSaver();
    SDL_Quit();
    window_is_open = false;
}

std::vector<InputEvent> Window::poll_events() {
    std::vector<InputEvent> out;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // Events handled here go no further, neither to ImGui nor to the caller.
        if (handle_window_event(event)) continue;
        // The ImGui backend needs its own data to process an event, so it is skipped until both
        // the context and the backend have been set up.
        if (ImGui::GetCurrentContext() && ImGui::GetIO().BackendPlatformUserData) ImGui_ImplSDL2_ProcessEvent(&event);
        translate(event, out);
    }
    return out;
}

// Makes at most one InputEvent per SDL event: break leads to the push at the end, return drops the
// event.
void Window::translate(const SDL_Event& e, std::vector<InputEvent>& out) {
    InputEvent ev;
    switch (e.type) {
        case SDL_QUIT: ev.kind = InputEventKind::quit; break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            ev.kind = e.type == SDL_KEYDOWN ? InputEventKind::key_down : InputEventKind::key_up;
            // By where the key sits, not what it prints: WASD keeps its shape on every layout.
            ev.code = int(e.key.keysym.scancode);
            ev.name = SDL_GetScancodeName(e.key.keysym.scancode);
            // A key held down keeps sending key_down; this flag tells those from the first press.
            ev.repeat = e.key.repeat != 0;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            ev.kind = e.type == SDL_MOUSEBUTTONDOWN ? InputEventKind::pointer_down : InputEventKind::pointer_up;
            ev.button = pointer_button(e.button.button);
            ev.position = {float(e.button.x), float(e.button.y)};
            break;
        case SDL_MOUSEMOTION:
            ev.kind = InputEventKind::pointer_move;
            ev.position = {float(e.motion.x), float(e.motion.y)};
            ev.delta = {float(e.motion.xrel), float(e.motion.yrel)};
            break;
        case SDL_MOUSEWHEEL: {
            // With flipped (natural) scrolling SDL reports the opposite sign; turning it back
            // gives the same direction on every setup.
            const float sign = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
            ev.kind = InputEventKind::wheel;
            ev.delta = glm::vec2(e.wheel.preciseX, e.wheel.preciseY) * sign;
            break;
        }
        case SDL_WINDOWEVENT:
            // SDL sends this one for size changes by the user and by the program alike. Taking
            // SDL_WINDOWEVENT_RESIZED as well would report a user's resize twice.
            if (e.window.event != SDL_WINDOWEVENT_SIZE_CHANGED) return;
            ev.kind = InputEventKind::window_resized;
            ev.size = {e.window.data1, e.window.data2};
            break;
        case SDL_CONTROLLERDEVICEADDED: {
            // Here `which` is a device index, while in the other controller events it is the
            // instance id. The map is keyed by instance id, so that has to be asked of the opened
            // controller.
            SDL_GameController* controller = SDL_GameControllerOpen(e.cdevice.which);
            if (!controller) {
                log_line(std::string("window: cannot open a game controller (") + SDL_GetError() + ")");
                return;
            }
            ev.kind = InputEventKind::controller_added;
            ev.controller = int(SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller)));
            if (controllers_.count(ev.controller)) {
                // SDL counts opens of the same device, so this close gives back the extra one and
                // the controller in the map stays usable.
                SDL_GameControllerClose(controller);  // already open: SDL reports those at start too
                return;
            }
            controllers_[ev.controller] = controller;
            if (const char* name = SDL_GameControllerName(controller)) ev.name = name;
            break;
        }
        case SDL_CONTROLLERDEVICEREMOVED: {
            auto it = controllers_.find(int(e.cdevice.which));
            // A controller that was not opened here has nothing to close, and its removal is not
            // reported.
            if (it == controllers_.end()) return;
            SDL_GameControllerClose(it->second);
            controllers_.erase(it);
            ev.kind = InputEventKind::controller_removed;
            ev.controller = int(e.cdevice.which);
            break;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const auto button = SDL_GameControllerButton(e.cbutton.button);
            ev.kind = e.type == SDL_CONTROLLERBUTTONDOWN ? InputEventKind::controller_button_down
                                                         : InputEventKind::controller_button_up;
            ev.controller = int(e.cbutton.which);
            ev.code = int(button);
            if (const char* name = SDL_GameControllerGetStringForButton(button)) ev.name = name;
            break;
        }
        case SDL_CONTROLLERAXISMOTION: {
            const auto axis = SDL_GameControllerAxis(e.caxis.axis);
            ev.kind = InputEventKind::controller_axis;
            ev.controller = int(e.caxis.which);
            ev.code = int(axis);
            // The raw range is -32768 to 32767, so the lowest value divides to just under -1 and
            // is clamped.
            ev.value = std::clamp(float(e.caxis.value) / 32767.f, -1.f, 1.f);
            if (const char* name = SDL_GameControllerGetStringForAxis(axis)) ev.name = name;
            break;
        }
        default: return;
    }
    out.push_back(std::move(ev));
}

void Window::swap_buffers() { SDL_GL_SwapWindow(window_); }

// In window units, the same as the pointer positions in the events.
glm::ivec2 Window::size() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {w, h};
}

// In real pixels, which is what OpenGL viewports are measured in.
glm::ivec2 Window::drawable_size() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return {w, h};
}

}  // namespace velkaro::render
