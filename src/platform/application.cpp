#include "platform/application.hpp"

#include <spawn.h>
#include <sys/wait.h>

#include "platform/log.hpp"

extern char** environ;

namespace velkaro {
namespace {

// Only web and store addresses leave the game.
bool allowed_address(const std::string& address) {
    for (const char* scheme : {"https://", "http://", "market://", "itms-apps://", "mailto:"})
        if (address.rfind(scheme, 0) == 0) return true;
    return false;
}

void open_with_xdg(const std::string& address) {
    char program[] = "xdg-open";
    std::string arg = address;
    char* argv[] = {program, arg.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0)
        log_line("could not open " + address + ": no xdg-open");
}

}  // namespace

Application::Platform Application::platform_from_name(const std::string& name) {
    if (name == "android") return Platform::Android;
    if (name == "iphone") return Platform::IPhone;
    return Platform::Desktop;
}

void Application::open_url(const std::string& address) {
    if (!allowed_address(address)) {
        log_line("refused to open \"" + address + "\": not a web or store address");
        return;
    }
    opened_.push_back(address);
    if (opener_)
        opener_(address);
    else
        open_with_xdg(address);
}

}  // namespace velkaro
