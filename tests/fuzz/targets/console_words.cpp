// The console's parser: any line splits into words or is refused with a
// CommandError, and any word reads as a value or is refused the same way.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/console_words.hpp"

using namespace velkaro;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string line(reinterpret_cast<const char*>(data), size);
    try {
        for (const std::string& word : split_command(line)) {
            try {
                (void)parse_console_value(word);
            } catch (const CommandError&) {
            }
            (void)unquote(word);
        }
    } catch (const CommandError&) {
    }
    return 0;
}
