#include "platform/render/image_files.hpp"

#include <cstring>
#include <limits>

#include "platform/file_read.hpp"
#include "platform/log.hpp"

// stb copies zero bytes from a null buffer for a PNG whose first data chunk
// is empty, which C leaves undefined; its copies go through one that skips
// an empty copy.
namespace {
void* copy_bytes(void* to, const void* from, std::size_t count) { return count ? std::memcpy(to, from, count) : to; }
}  // namespace

// stb is compiled here with internal linkage, so it cannot clash with the copy
// other libraries bring.
#define memcpy copy_bytes
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
// Every picture of ours is a PNG; the other decoders are left out, the
// installed JPEG one among them, which writes past its tables on a bad
// Huffman header.
#define STBI_ONLY_PNG
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop
#undef memcpy

namespace velkaro::render {
namespace {

// Whether every chunk of a PNG fits in the file. The decoder sets room aside
// for a chunk by the length it claims before reading it, so a few bytes
// claiming a 2 GB chunk would take 2 GB.
bool png_chunks_fit(std::string_view bytes) {
    constexpr size_t signature = 8, head = 8, checksum = 4;
    size_t at = signature;
    while (at + head <= bytes.size()) {
        size_t length = 0;
        for (size_t i = 0; i < 4; ++i) length = length << 8 | static_cast<unsigned char>(bytes[at + i]);
        const std::string_view type = bytes.substr(at + 4, 4);
        if (length > bytes.size() - at - head) return false;
        at += head + length + checksum;
        if (type == "IEND") break;
    }
    return true;
}

}  // namespace

std::optional<Image> read_image_bytes(std::string_view bytes, std::string* error) {
    const auto refuse = [&](const std::string& why) -> std::optional<Image> {
        if (error) *error = why;
        return std::nullopt;
    };
    if (bytes.size() > size_t(std::numeric_limits<int>::max())) return refuse("the file is too large");
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = static_cast<int>(bytes.size());
    int width = 0, height = 0, channels = 0;
    if (!stbi_info_from_memory(data, length, &width, &height, &channels))
        return refuse(std::string("not a picture (") + stbi_failure_reason() + ")");
    if (!png_chunks_fit(bytes)) return refuse("a part of the picture claims more bytes than the file holds");
    if (width > max_image_side || height > max_image_side || static_cast<long long>(width) * height > max_image_pixels)
        return refuse("the picture claims " + std::to_string(width) + " × " + std::to_string(height) +
                      " pixels, more than " + std::to_string(max_image_side) + " a side or " +
                      std::to_string(max_image_pixels) + " in all");
    stbi_uc* pixels = stbi_load_from_memory(data, length, &width, &height, &channels, 4);
    if (!pixels) return refuse(std::string("the picture cannot be decoded (") + stbi_failure_reason() + ")");
    Image image(width, height);
    std::memcpy(image.rgba.data(), pixels, image.rgba.size());
    stbi_image_free(pixels);
    return image;
}

std::optional<Image> read_image_file(const std::filesystem::path& file, std::string* error) {
    std::string why;
    const auto bytes = read_file(file, &why);
    if (!bytes) {
        if (error) *error = why;
        return std::nullopt;
    }
    return read_image_bytes(*bytes, error);
}

bool write_png_file(const std::filesystem::path& file, const Image& image) {
    if (image.empty()) {
        log_line("screenshot: nothing to write to " + file.string());
        return false;
    }
    if (!stbi_write_png(file.string().c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4)) {
        log_line("screenshot: cannot write " + file.string());
        return false;
    }
    return true;
}

}  // namespace velkaro::render
