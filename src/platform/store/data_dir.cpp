#include "platform/store/prefs_store.hpp"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace velkaro {

std::filesystem::path default_data_dir() {
    namespace fs = std::filesystem;
    fs::path base;
    // The XDG base-directory rules: a relative $XDG_DATA_HOME is ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && fs::path(xdg).is_absolute()) {
        base = xdg;
    } else {
        fs::path home;
        if (const char* h = std::getenv("HOME"); h && *h) {
            home = h;
        } else if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) {
            home = pw->pw_dir;
        }
        base = home / ".local" / "share";
    }
    fs::path dir = base / "velkaro";
    std::error_code ec;
    fs::create_directories(dir, ec);  // a failure shows when the store opens its file
    return dir;
}

}  // namespace velkaro
