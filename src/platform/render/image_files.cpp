/*
 * Carries pictures between files and Image through stb. Failures come back as return values: no
 * image when reading, false and a log line when writing.
 */
#include "platform/render/image_files.hpp"

#include <cstring>

#include "platform/log.hpp"

// stb is compiled here with internal linkage, so it cannot clash with the copy
// other libraries bring.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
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

namespace velkaro::render {

std::optional<Image> read_image_file(const std::filesystem::path& file) {
    int width = 0, height = 0, channels = 0;
    // The 4 makes stb deliver RGBA whatever the file holds, so the buffer has exactly the size of
    // image.rgba; `channels` receives the file's own count.
    stbi_uc* pixels = stbi_load(file.string().c_str(), &width, &height, &channels, 4);
    if (!pixels) return std::nullopt;
    Image image(width, height);
    std::memcpy(image.rgba.data(), pixels, image.rgba.size());
    // The pixels are copied by now, and stb's buffer is ours to free.
    stbi_image_free(pixels);
    return image;
}

bool write_png_file(const std::filesystem::path& file, const Image& image) {
    if (image.empty()) {
        log_line("screenshot: nothing to write to " + file.string());
        return false;
    }
    // The last argument is the length of a row in bytes: rows are packed, so 100 pixels make 400.
    if (!stbi_write_png(file.string().c_str(), image.width, image.height, 4, image.rgba.data(),
                        image.width * 4)) {
        log_line("screenshot: cannot write " + file.string());
        return false;
    }
    return true;
}

}  // namespace velkaro::render
