/*
 * Copies a picture's rows in reverse into a new texture, because OpenGL takes the first row as the
 * bottom one. Needs a current OpenGL context, and leaves the new texture bound.
 */
#include "platform/render/texture_upload.hpp"

#include <cstring>

#include <epoxy/gl.h>

namespace velkaro::render {

TextureId upload_texture(const Image& image) {
    const std::size_t row = std::size_t(image.width) * 4;
    // The picture must hold four bytes per pixel. In one of height 3, row 0 lands in row 2.
    std::vector<std::uint8_t> bottom_up(image.rgba.size());
    for (int y = 0; y < image.height; ++y)
        std::memcpy(&bottom_up[std::size_t(image.height - 1 - y) * row], &image.rgba[std::size_t(y) * row], row);

    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, bottom_up.data());
    // The minifying filter below reads these smaller levels; without them the texture would be
    // incomplete.
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    return TextureId(name);
}

void delete_texture(TextureId texture) {
    const GLuint name = GLuint(texture);
    if (name) glDeleteTextures(1, &name);
}

}  // namespace velkaro::render
