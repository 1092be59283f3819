// An off-screen picture of a given size that views can be drawn into; its
// texture can go on a material or into the interface as an image (a
// minimap, a showroom preview). Its depth is a texture too, so that a pass
// after the drawing can read how far each pixel is (depth of field).
#pragma once
#include <memory>

#include <epoxy/gl.h>

#include "platform/render/image.hpp"
#include "platform/render/render_ids.hpp"

namespace velkaro::render {

class RenderTarget {
public:
    // Null, with one log line, for a size the graphics card cannot hold.
    // `depth_format` is a GL depth format (a copy of another picture's
    // depth must have that picture's format).
    static std::unique_ptr<RenderTarget> create(int width, int height, GLenum depth_format = GL_DEPTH_COMPONENT24);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    TextureId texture() const { return TextureId(color_); }
    GLuint framebuffer() const { return framebuffer_; }
    GLuint depth_texture() const { return depth_; }
    GLenum depth_format() const { return depth_format_; }
    // The colour alone: a pass that reads the depth texture draws through this.
    GLuint color_framebuffer() const { return color_only_framebuffer_; }

    Image read_pixels() const;

private:
    RenderTarget(int width, int height, GLenum depth_format)
        : width_(width), height_(height), depth_format_(depth_format) {}
    int width_, height_;
    GLenum depth_format_;
    GLuint framebuffer_ = 0, color_only_framebuffer_ = 0, color_ = 0, depth_ = 0;
};

}  // namespace velkaro::render
