// Reading a whole file as text, with every way it can fail (missing, a folder
// in its place, unreadable, a read error half-way) told as a reason rather
// than thrown.
#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace velkaro {

// The file's bytes, or nothing with the reason in `error` ("…: is a folder").
std::optional<std::string> read_file(const std::filesystem::path& file, std::string* error = nullptr);

}  // namespace velkaro
