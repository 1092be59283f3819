// Finding an installed font by its file name in the usual font folders.
#pragma once
#include <filesystem>
#include <optional>
#include <string_view>

namespace velkaro::render {

// Looks through the user's and the system's font folders (XDG data
// folders, ~/.fonts), sub-folders included.
std::optional<std::filesystem::path> find_font_file(std::string_view file_name);

}  // namespace velkaro::render
