// The player's mouse for window tests: left-button events pushed into SDL's
// queue, as if pressed over the game's window.
#pragma once
#include <SDL.h>
#include <glm/vec2.hpp>

#include "platform/render/windowed_game.hpp"

namespace velkaro::test {

// Window tests share one display, and the windows of tests running beside
// this one come and go over it; each time, the display tells this window where
// its pointer stands. Only the test's own mouse counts.
constexpr Uint32 test_mouse = 7;

inline int only_the_test_mouse(void*, SDL_Event* e) {
    switch (e->type) {
        case SDL_MOUSEMOTION: return e->motion.which == test_mouse;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return e->button.which == test_mouse;
        default: return 1;
    }
}

// `at` in window pixels from the top left.
inline void push_mouse(render::WindowedGame& game, Uint32 type, glm::ivec2 at) {
    SDL_SetEventFilter(only_the_test_mouse, nullptr);
    SDL_Event e{};
    e.type = type;
    e.button.which = test_mouse;
    e.button.windowID = SDL_GetWindowID(game.window().sdl_window());
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = at.x;
    e.button.y = at.y;
    SDL_PushEvent(&e);
}

// Pressed at `down`, released at `up`, one frame each.
inline void click(render::WindowedGame& game, glm::ivec2 down, glm::ivec2 up) {
    push_mouse(game, SDL_MOUSEBUTTONDOWN, down);
    game.step(1.f / 60.f);
    push_mouse(game, SDL_MOUSEBUTTONUP, up);
    game.step(1.f / 60.f);
}

}  // namespace velkaro::test
