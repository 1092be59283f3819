// The running application: quitting, the platform it runs as, and opening an
// outside address in the browser or store. Addresses are opened through one
// service and never through a shell.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace velkaro {

class Application {
public:
    enum class Platform { Desktop, Android, IPhone };

    void quit() { quit_requested_ = true; }
    bool quit_requested() const { return quit_requested_; }

    Platform platform() const { return platform_; }
    void set_platform(Platform p) { platform_ = p; }
    // "android", "iphone" or anything else for a desktop.
    static Platform platform_from_name(const std::string& name);

    // Opens the address with the installed opener; every address opened is
    // also kept, so tests and the console can see what the game asked for.
    void open_url(const std::string& address);
    const std::vector<std::string>& opened_urls() const { return opened_; }
    // Web and store addresses, and mail addresses with no more than a subject,
    // a body and receivers; nothing holding spaces, controls or direction
    // marks (outside_address.hpp).
    static bool allowed_address(std::string_view address);
    // Tests and headless runs replace the opener (the default starts
    // xdg-open directly, without a shell).
    void set_url_opener(std::function<void(const std::string&)> opener) { opener_ = std::move(opener); }

private:
    bool quit_requested_ = false;
    Platform platform_ = Platform::Desktop;
    std::vector<std::string> opened_;
    std::function<void(const std::string&)> opener_;
};

}  // namespace velkaro
