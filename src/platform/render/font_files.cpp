/*
 * Builds the list of font folders from the environment, then walks each one in turn until a
 * regular file of the wanted name turns up. The user's folders come before the system's, so a font
 * installed in both is taken from the user's.
 */
#include "platform/render/font_files.hpp"

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace velkaro::render {
namespace {

std::vector<std::filesystem::path> font_folders() {
    std::vector<std::filesystem::path> folders;
    const char* home = std::getenv("HOME");
    // A variable set to nothing counts as unset, here and for XDG_DATA_DIRS, so the defaults still
    // apply.
    if (const char* data_home = std::getenv("XDG_DATA_HOME"); data_home && *data_home)
        folders.push_back(std::filesystem::path(data_home) / "fonts");
    else if (home) folders.push_back(std::filesystem::path(home) / ".local/share/fonts");
    if (home) folders.push_back(std::filesystem::path(home) / ".fonts");
    const char* data_dirs = std::getenv("XDG_DATA_DIRS");
    std::istringstream dirs(data_dirs && *data_dirs ? data_dirs : "/usr/local/share:/usr/share");
    for (std::string dir; std::getline(dirs, dir, ':');)
        if (!dir.empty()) folders.push_back(std::filesystem::path(dir) / "fonts");
    return folders;
}

}  // namespace

std::optional<std::filesystem::path> find_font_file(std::string_view file_name) {
    namespace fs = std::filesystem;
    for (const fs::path& folder : font_folders()) {
        std::error_code error;
        // A folder that does not exist sets the error instead of throwing, which skips the loop
        // and goes on to the next folder.
        fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, error);
        for (; !error && it != fs::recursive_directory_iterator(); it.increment(error))
            if (it->path().filename() == file_name && it->is_regular_file(error)) return it->path();
    }
    return std::nullopt;
}

}  // namespace velkaro::render
