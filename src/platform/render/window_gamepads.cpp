// The window's gamepads beyond their events: rumble and extra mappings.
#include <SDL.h>

#include <algorithm>
#include <cstdint>

#include "platform/log.hpp"
#include "platform/render/window.hpp"

namespace velkaro::render {

void Window::rumble(float strength, float seconds) {
    // Clamping comes before scaling so the product fits 16 bits: a strength of 0.5 gives 32767
    // here and 19660 for the high-frequency motor.
    const auto low = static_cast<std::uint16_t>(std::clamp(strength, 0.f, 1.f) * 0xffff);
    const auto high = static_cast<std::uint16_t>(low * 0.6f);
    const auto ms = static_cast<std::uint32_t>(std::max(seconds, 0.f) * 1000.f);
    // SDL's answer is ignored, so a pad without rumble is passed over and the rest still shake.
    for (auto& [id, controller] : controllers_) SDL_GameControllerRumble(controller, low, high, ms);
}

int Window::add_controller_mappings(const std::string& file) {
    const int added = SDL_GameControllerAddMappingsFromFile(file.c_str());
    if (added < 0) log_line("window: no gamepad mappings from " + file + " (" + SDL_GetError() + ")");
    return added;
}

}  // namespace velkaro::render
