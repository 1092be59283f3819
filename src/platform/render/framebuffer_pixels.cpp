/*
 * Reads a framebuffer into an Image and turns the rows over, since OpenGL delivers the bottom row
 * first.
 */
#include "platform/render/framebuffer_pixels.hpp"

#include <algorithm>

namespace velkaro::render {

Image read_framebuffer(GLuint framebuffer, int width, int height) {
    Image image(width, height);
    if (image.empty()) return image;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    if (framebuffer == 0) glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    const std::size_t row = std::size_t(width) * 4;
    // Row y trades places with row height - 1 - y. With 5 rows, 0 swaps with 4 and 1 with 3, while
    // row 2 stays.
    for (int y = 0; y < height / 2; ++y)
        std::swap_ranges(image.rgba.begin() + std::ptrdiff_t(std::size_t(y) * row),
                         image.rgba.begin() + std::ptrdiff_t(std::size_t(y + 1) * row),
                         image.rgba.begin() + std::ptrdiff_t(std::size_t(height - 1 - y) * row));
    return image;
}

}  // namespace velkaro::render
