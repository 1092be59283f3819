/*
 * Stores a window's place and full-screen state as key-value text and rebuilds a layout from it.
 * Reader and writer share the key names, so both must change together. The vsync and icon settings
 * are not kept and come back at their defaults.
 */
#include "platform/render/window_memory.hpp"

#include <charconv>
#include <optional>
#include <string>

#include "platform/key_value_file.hpp"

namespace velkaro::render {
namespace {

// Takes the text only when all of it is a number in int range; an empty text, "12px" or " 12"
// gives nothing.
std::optional<int> whole_number(const KeyValues& entries, const char* key) {
    const auto it = entries.find(key);
    if (it == entries.end()) return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(it->second.data(), it->second.data() + it->second.size(), value);
    if (error != std::errc() || end != it->second.data() + it->second.size()) return std::nullopt;
    return value;
}

}  // namespace

WindowLayout remembered_layout(const std::filesystem::path& file) {
    const KeyValues entries = read_key_values(file);
    WindowLayout layout;
    const auto x = whole_number(entries, "x"), y = whole_number(entries, "y");
    const auto width = whole_number(entries, "width"), height = whole_number(entries, "height");
    // A place needs all four numbers. x and y may be negative, as on a screen left of the main
    // one.
    if (x && y && width && height && *width > 0 && *height > 0) layout.place = WindowPlace{*x, *y, *width, *height};
    const auto fullscreen = entries.find("fullscreen");
    layout.fullscreen = fullscreen != entries.end() && fullscreen->second == "true";
    return layout;
}

void remember_window(const std::filesystem::path& file, const Window& window) {
    const WindowPlace place = window.windowed_place();
    write_key_values(file, {{"x", std::to_string(place.x)},
                            {"y", std::to_string(place.y)},
                            {"width", std::to_string(place.width)},
                            {"height", std::to_string(place.height)},
                            {"fullscreen", window.fullscreen() ? "true" : "false"}});
}

}  // namespace velkaro::render
