// Reading back what was drawn into a framebuffer, top row first.
#pragma once
#include <epoxy/gl.h>

#include "platform/render/image.hpp"

namespace velkaro::render {

// `framebuffer` 0 is the window's back buffer.
Image read_framebuffer(GLuint framebuffer, int width, int height);

}  // namespace velkaro::render
