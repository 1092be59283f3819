// Pictures to OpenGL textures: repeating, mipmapped, and turned so that
// v = 0 is the bottom of the picture.
#pragma once
#include "platform/render/image.hpp"
#include "platform/render/render_ids.hpp"

namespace velkaro::render {

TextureId upload_texture(const Image& image);
void delete_texture(TextureId texture);

}  // namespace velkaro::render
