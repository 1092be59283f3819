// Reading and writing picture files (PNG in and out).
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/render/image.hpp"

namespace velkaro::render {

// Far past any picture of ours (640 × 360) or any screen, and a bound on what
// one picture may take in memory (64 MiB as RGBA): a small file can claim a
// huge size, so the size is checked before anything is decoded.
inline constexpr int max_image_side = 8192;
inline constexpr long long max_image_pixels = 4096LL * 4096;

// The picture as RGBA, or nothing with the reason in `error` when the file
// is missing, unreadable, not a picture or larger than the caps above.
std::optional<Image> read_image_file(const std::filesystem::path& file, std::string* error = nullptr);
// The same for the bytes of a picture file.
std::optional<Image> read_image_bytes(std::string_view bytes, std::string* error = nullptr);

// Writes the picture as PNG; false (with one log line) when it cannot.
bool write_png_file(const std::filesystem::path& file, const Image& image);

}  // namespace velkaro::render
