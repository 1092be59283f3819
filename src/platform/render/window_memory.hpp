// The window's size and place, and whether it was on the full screen, as the
// player left it: kept in a small file so the next run opens the same way.
#pragma once
#include <filesystem>

#include "platform/render/window.hpp"

namespace velkaro::render {

// What the file says; a missing or broken file says nothing (no place, windowed).
WindowLayout remembered_layout(const std::filesystem::path& file);

void remember_window(const std::filesystem::path& file, const Window& window);

}  // namespace velkaro::render
