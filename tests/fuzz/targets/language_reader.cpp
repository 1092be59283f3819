// Language files: any bytes read as a language or are refused with a reason.
#include <cstddef>
#include <cstdint>
#include <string>

#include "presentation/language_changer_manager.hpp"

using namespace velkaro;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto read = Language_Changer_Manager::read_language_file(text);
    if (!read.error.empty() && !read.texts.empty()) __builtin_trap();  // refused is refused whole
    return 0;
}
