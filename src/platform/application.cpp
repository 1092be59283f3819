/*
 * Checks an outside address, records it and hands it to the installed opener or, with none set, to
 * a spawned xdg-open. A refused address is logged and goes no further. The spawned program is
 * waited for on a detached thread, so the frame goes on at once.
 */
#include "platform/application.hpp"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <thread>

#include "platform/log.hpp"
#include "platform/outside_address.hpp"

extern char** environ;

namespace velkaro {

bool Application::allowed_address(std::string_view address) { return plain_outside_address(address); }

namespace {

void open_with_xdg(const std::string& address) {
    char program[] = "xdg-open";
    std::string arg = address;
    char* argv[] = {program, arg.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        log_line("could not open " + address + ": no xdg-open");
        return;
    }
    // The opener hands the address on and ends; waiting for it off the frame
    // keeps it from lingering as a zombie.
    std::thread([pid] {
        int status = 0;
        // A signal can interrupt the wait, which is then taken up again; any other error ends it.
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
}

}  // namespace

Application::Platform Application::platform_from_name(const std::string& name) {
    if (name == "android") return Platform::Android;
    if (name == "iphone") return Platform::IPhone;
    return Platform::Desktop;
}

void Application::open_url(const std::string& address) {
    if (!allowed_address(address)) {
        log_line("refused to open \"" + address_for_log(address) + "\": not a plain web, store or mail address");
        return;
    }
    // Recorded before the opener runs, so the list also holds addresses that failed to open.
    opened_.push_back(address);
    if (opener_) opener_(address);
    else open_with_xdg(address);
}

}  // namespace velkaro
