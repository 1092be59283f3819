/*
 * Builds an off-screen picture from a colour texture, a depth texture and two framebuffers that
 * share the colour. create checks the size, allocates both textures, attaches them and hands out
 * the target only when both framebuffers are complete. The destructor releases all four GL names,
 * so a target must be created and destroyed with its GL context current.
 */
#include "platform/render/render_target.hpp"

#include <string>

#include "platform/log.hpp"
#include "platform/render/framebuffer_pixels.hpp"

namespace velkaro::render {

namespace {

// The pixel format and type that go with a depth format, and where its texture attaches.
// glTexImage2D checks the pair against the internal format even when no pixels are passed.
struct DepthLayout {
    GLenum pixel_format, pixel_type, attachment;
};

DepthLayout layout_of(GLenum depth_format) {
    switch (depth_format) {
        // A packed format carries stencil as well, so it attaches to both points at once.
        case GL_DEPTH24_STENCIL8: return {GL_DEPTH_STENCIL, GL_UNSIGNED_INT_24_8, GL_DEPTH_STENCIL_ATTACHMENT};
        case GL_DEPTH_COMPONENT16: return {GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, GL_DEPTH_ATTACHMENT};
        case GL_DEPTH_COMPONENT32: return {GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, GL_DEPTH_ATTACHMENT};
        case GL_DEPTH_COMPONENT32F: return {GL_DEPTH_COMPONENT, GL_FLOAT, GL_DEPTH_ATTACHMENT};
        // Also serves GL_DEPTH_COMPONENT24, the default of create.
        default: return {GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, GL_DEPTH_ATTACHMENT};
    }
}

}  // namespace

std::unique_ptr<RenderTarget> RenderTarget::create(int width, int height, GLenum depth_format) {
    GLint largest = 0;
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &largest);
    // Checked before any GL object exists, so this refusal has nothing to release.
    if (width <= 0 || height <= 0 || width > largest || height > largest) {
        log_line("renderer: render target size " + std::to_string(width) + "x" + std::to_string(height) +
                 " is not possible (1 to " + std::to_string(largest) + " per side)");
        return nullptr;
    }
    const DepthLayout depth = layout_of(depth_format);
    // Owned from here on, so the failure return below frees whatever was made. The constructor is
    // private, which rules out make_unique.
    std::unique_ptr<RenderTarget> target(new RenderTarget(width, height, depth_format));
    glGenTextures(1, &target->color_);
    glBindTexture(GL_TEXTURE_2D, target->color_);
    // Null pixels reserve storage with undefined contents; clear the target before relying on
    // them.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The default minifying filter expects mipmaps, and with this single level the texture would
    // be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    glGenTextures(1, &target->depth_);
    glBindTexture(GL_TEXTURE_2D, target->depth_);
    glTexImage2D(GL_TEXTURE_2D, 0, GLint(depth_format), width, height, 0, depth.pixel_format, depth.pixel_type,
                 nullptr);
    // Blending neighbouring depths would invent a distance between two surfaces that belongs to
    // neither.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    glGenFramebuffers(1, &target->framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, target->framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target->color_, 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, depth.attachment, GL_TEXTURE_2D, target->depth_, 0);
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    // Sampling a texture attached to the framebuffer being drawn to is undefined, so passes that
    // read the depth need this one without it.
    glGenFramebuffers(1, &target->color_only_framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, target->color_only_framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target->color_, 0);
    // Asks about the second framebuffer only when the first passed, so an earlier failure is not
    // overwritten.
    if (status == GL_FRAMEBUFFER_COMPLETE) status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        log_line("renderer: render target " + std::to_string(width) + "x" + std::to_string(height) +
                 " is not usable on this graphics card");
        return nullptr;
    }
    return target;
}

RenderTarget::~RenderTarget() {
    // GL ignores the name 0, so a half-built target can be destroyed too.
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteFramebuffers(1, &color_only_framebuffer_);
    glDeleteTextures(1, &depth_);
    glDeleteTextures(1, &color_);
}

Image RenderTarget::read_pixels() const { return read_framebuffer(framebuffer_, width_, height_); }

}  // namespace velkaro::render
