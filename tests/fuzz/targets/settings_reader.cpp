// The settings file: any bytes give settings (or the defaults) and log lines.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/log.hpp"
#include "platform/settings.hpp"

using namespace velkaro;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The initialiser runs on the first input only, so logging to stderr is turned off once for
    // the process.
    static const bool quiet = [] {
        log_to_stderr(false);
        return true;
    }();
    (void)quiet;
    // Built anew for each input, so no value loaded from one input can answer the lookups made for
    // the next.
    Settings settings;
    settings.load_text(std::string(reinterpret_cast<const char*>(data), size), "fuzz.json");
    for (const char* key : {"web_reply_limit", "random_seed", "development_build", "platform"}) {
        (void)settings.get_int(key, 7);
        (void)settings.get_bool(key);
        (void)settings.get(key);
    }
    take_log_lines();
    return 0;
}
