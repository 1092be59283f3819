// Reading and writing picture files (PNG, JPEG, ... in; PNG out).
#pragma once
#include <filesystem>
#include <optional>

#include "platform/render/image.hpp"

namespace velkaro::render {

// The picture as RGBA, or nothing when the file is missing or unreadable.
std::optional<Image> read_image_file(const std::filesystem::path& file);

// Writes the picture as PNG; false (with one log line) when it cannot.
bool write_png_file(const std::filesystem::path& file, const Image& image);

}  // namespace velkaro::render
