#include "platform/application.hpp"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cerrno>
#include <string_view>
#include <thread>

#include "platform/log.hpp"

extern char** environ;

namespace velkaro {
namespace {

// Longer than any link the game holds; a longer one is not ours.
constexpr size_t max_address_length = 2048;

bool starts_with(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// Spaces, line breaks and other control characters end an address in a
// browser's or mailer's eyes; an address holding one is refused whole.
bool plain_characters(std::string_view address) {
    for (unsigned char c : address)
        if (c <= 0x20 || c == 0x7f) return false;
    return true;
}

// A mail address with at most a subject, a body and more receivers: the
// fields that attach files or set headers are refused.
bool plain_mail(std::string_view address) {
    const auto query = address.find('?');
    if (query == std::string_view::npos) return true;
    std::string_view rest = address.substr(query + 1);
    while (!rest.empty()) {
        const auto amp = rest.find('&');
        const std::string_view pair = rest.substr(0, amp);
        const std::string_view name = pair.substr(0, pair.find('='));
        std::string lower;
        for (char c : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (lower != "subject" && lower != "body" && lower != "cc" && lower != "bcc" && lower != "to") return false;
        if (amp == std::string_view::npos) break;
        rest = rest.substr(amp + 1);
    }
    return true;
}

}  // namespace

bool Application::allowed_address(std::string_view address) {
    if (address.size() > max_address_length || !plain_characters(address)) return false;
    for (std::string_view scheme : {"https://", "http://", "market://", "itms-apps://"})
        if (starts_with(address, scheme)) return address.size() > scheme.size();
    if (starts_with(address, "mailto:")) return plain_mail(address);
    return false;
}

namespace {

// The address as a log line shows it: short, and on one line.
std::string shown(std::string_view address) {
    constexpr size_t shown_length = 120;
    std::string out;
    for (char c : address.substr(0, shown_length)) {
        const auto u = static_cast<unsigned char>(c);
        out += u < 0x20 || u == 0x7f ? '?' : c;
    }
    if (address.size() > shown_length) out += "... (" + std::to_string(address.size()) + " bytes)";
    return out;
}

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
        log_line("refused to open \"" + shown(address) + "\": not a plain web, store or mail address");
        return;
    }
    opened_.push_back(address);
    if (opener_) opener_(address);
    else open_with_xdg(address);
}

}  // namespace velkaro
