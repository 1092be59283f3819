// The window's manners: where it first opens, the full screen, its icon, and
// knowing when the player has turned away from it.
#include <algorithm>

#include <SDL.h>

#include "platform/log.hpp"
#include "platform/render/image_files.hpp"
#include "platform/render/window.hpp"

namespace velkaro::render {
namespace {

// The display's area less panels and docks.
std::optional<WindowPlace> usable_area(int display) {
    SDL_Rect area;
    // The second call runs only when the first fails, so the whole display stands in for an
    // unknown usable area.
    if (SDL_GetDisplayUsableBounds(display, &area) != 0 && SDL_GetDisplayBounds(display, &area) != 0)
        return std::nullopt;
    return WindowPlace{area.x, area.y, area.w, area.h};
}

// A saved place still shows its title bar on one of today's screens.
bool on_a_screen(const WindowPlace& place) {
    if (place.width < 1 || place.height < 1) return false;
    for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
        SDL_Rect area;
        if (SDL_GetDisplayBounds(display, &area) != 0) continue;
        // Only the top 32 rows are tested, since the window is dragged by them. On a screen
        // starting at y 0, a window at y -40 has its strip at -40 to -8 and is refused, though its
        // lower part would show.
        const SDL_Rect top_edge{place.x, place.y, place.width, 32};
        if (SDL_HasIntersection(&top_edge, &area)) return true;
    }
    return false;
}

bool is_fullscreen_key(const SDL_KeyboardEvent& key) {
    // A held key sends repeats, which would flip the window back and forth.
    if (key.repeat) return false;
    const SDL_Keycode code = key.keysym.sym;
    return code == SDLK_F11 || ((code == SDLK_RETURN || code == SDLK_KP_ENTER) && (key.keysym.mod & KMOD_ALT));
}

}  // namespace

WindowPlace Window::first_place(const WindowPlace& usable) {
    // Two thirds across and down, kept to the game's 16:9 where the screen is wider.
    int width = usable.width * 2 / 3;
    int height = usable.height * 2 / 3;
    // A usable area of 2560 x 1080 gives 1706 x 720, cut here to 1280 x 720 and placed at 640,
    // 180.
    width = std::min(width, height * 16 / 9);
    // Small screens get at least 640 x 360, but no more than the area itself: 800 x 600 gives 533
    // x 400, widened to 640 x 400.
    width = std::max(width, std::min(640, usable.width));
    height = std::max(height, std::min(360, usable.height));
    return {usable.x + (usable.width - width) / 2, usable.y + (usable.height - height) / 2, width, height};
}

WindowPlace Window::place_for(const WindowLayout& layout) {
    // A centred place skips the screen test, because its x and y carry no position.
    if (layout.place && layout.place->centred) return *layout.place;
    if (layout.place && on_a_screen(*layout.place)) return *layout.place;
    if (const auto area = usable_area(0)) return first_place(*area);
    return WindowPlace::in_the_middle(1280, 720);
}

void Window::show_icon(const std::filesystem::path& file) {
    std::optional<Image> icon = read_image_file(file);
    if (!icon) {
        log_line("window: no icon at " + file.string());
        return;
    }
    // The surface borrows the pixels of `icon`, which must stay alive until the surface is freed.
    // The pitch is four bytes a pixel.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon->rgba.data(), icon->width, icon->height, 32,
                                                              icon->width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    SDL_SetWindowIcon(window_, surface);  // SDL keeps its own copy
    SDL_FreeSurface(surface);
}

bool Window::fullscreen() const {
    return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) != 0;
}

void Window::set_fullscreen(bool on) {
    if (on == fullscreen()) return;
    // Must be read before the switch: once on the full screen, windowed_place() only hands back
    // this stored value.
    if (on) windowed_place_ = windowed_place();
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        log_line(std::string("window: cannot switch the full screen (") + SDL_GetError() + ")");
        return;
    }
    if (!on) {
        // The size goes first so that centring works with the restored size.
        SDL_SetWindowSize(window_, windowed_place_.width, windowed_place_.height);
        if (windowed_place_.centred) SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
        else SDL_SetWindowPosition(window_, windowed_place_.x, windowed_place_.y);
    }
}

WindowPlace Window::windowed_place() const {
    if (fullscreen()) return windowed_place_;
    WindowPlace place;
    SDL_GetWindowPosition(window_, &place.x, &place.y);
    SDL_GetWindowSize(window_, &place.width, &place.height);
    return place;
}

bool Window::handle_window_event(const SDL_Event& event) {
    if (event.type == SDL_KEYDOWN && is_fullscreen_key(event.key)) {
        set_fullscreen(!fullscreen());
        return true;
    }
    // The release is swallowed like the press, or the game would see a key go up that never went
    // down.
    if (event.type == SDL_KEYUP && is_fullscreen_key(event.key)) return true;
    if (event.type != SDL_WINDOWEVENT) return false;
    // Comparing before and after marks only the step into the background: losing focus and then
    // being minimised counts once.
    const bool was_in_background = in_background();
    switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST: focused_ = false; break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: focused_ = true; break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: minimised_ = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN: minimised_ = false; break;
        default: break;
    }
    if (in_background() && !was_in_background) went_to_background_ = true;
    return false;
}

// Reading clears the mark, so each departure is reported to one caller only.
bool Window::take_went_to_background() {
    const bool went = went_to_background_;
    went_to_background_ = false;
    return went;
}

// With a null event SDL leaves what arrived in the queue, where the next poll_events() finds it.
void Window::wait_for_events(int milliseconds) { SDL_WaitEventTimeout(nullptr, milliseconds); }

}  // namespace velkaro::render
