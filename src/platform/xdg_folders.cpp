/*
 * Builds the config, data and state paths from the environment with the home folder as fallback;
 * nothing touches the disk until create is called.
 */
#include "platform/xdg_folders.hpp"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace velkaro {
namespace {

// An empty HOME counts as unset and the user database is asked next; when that fails too, the path
// is empty.
std::filesystem::path home_folder() {
    if (const char* h = std::getenv("HOME"); h && *h) return h;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return {};
}

std::filesystem::path base_folder(const char* variable, const char* below_home) {
    if (const char* xdg = std::getenv(variable); xdg && *xdg && std::filesystem::path(xdg).is_absolute()) return xdg;
    return home_folder() / below_home;
}

}  // namespace

// One failure does not stop the remaining folders from being tried, and a folder that already
// exists is no failure.
bool UserFolders::create() const {
    bool made = true;
    for (const auto* folder : {&config, &data, &state}) {
        std::error_code error;
        std::filesystem::create_directories(*folder, error);
        made = made && !error;
    }
    return made;
}

UserFolders xdg_user_folders() {
    return {base_folder("XDG_CONFIG_HOME", ".config") / "velkaro",
            base_folder("XDG_DATA_HOME", ".local/share") / "velkaro",
            base_folder("XDG_STATE_HOME", ".local/state") / "velkaro"};
}

}  // namespace velkaro
