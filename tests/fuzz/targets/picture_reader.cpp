// Picture files: any bytes give a picture within the caps or a refusal with
// its reason; nothing may crash, and nothing may decode past the caps.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/render/image_files.hpp"

using namespace velkaro::render;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string why;
    const auto image = read_image_bytes(std::string_view(reinterpret_cast<const char*>(data), size), &why);
    if (!image && why.empty()) std::abort();
    if (image && (image->empty() || image->width > max_image_side || image->height > max_image_side ||
                  static_cast<long long>(image->width) * image->height > max_image_pixels ||
                  image->rgba.size() != std::size_t(image->width) * std::size_t(image->height) * 4))
        std::abort();
    return 0;
}
