/*
 * Asks SDL's own lookups about each name, so a name passes only when SDL maps it to a scancode,
 * controller button or axis.
 */
#include "platform/render/input_names.hpp"

#include <SDL.h>

namespace velkaro::render {

bool is_key_name(const std::string& name) {
    return !name.empty() && SDL_GetScancodeFromName(name.c_str()) != SDL_SCANCODE_UNKNOWN;
}

bool is_pad_button_name(const std::string& name) {
    return SDL_GameControllerGetButtonFromString(name.c_str()) != SDL_CONTROLLER_BUTTON_INVALID;
}

bool is_pad_axis_name(const std::string& name) {
    return SDL_GameControllerGetAxisFromString(name.c_str()) != SDL_CONTROLLER_AXIS_INVALID;
}

}  // namespace velkaro::render
