/*
 * Blits the window's back buffer into an offscreen target, which is made anew only when the size
 * changes, and reads that target back when a picture is asked for.
 */
#include "platform/render/frame_keeper.hpp"

#include <epoxy/gl.h>

namespace velkaro::render {

void FrameKeeper::keep(glm::ivec2 size) {
    if (!copy_ || copy_->width() != size.x || copy_->height() != size.y) copy_ = RenderTarget::create(size.x, size.y);
    // Without a target there is nothing to blit into, and picture() gives an empty image.
    if (!copy_) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, copy_->framebuffer());
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

Image FrameKeeper::picture() const { return copy_ ? copy_->read_pixels() : Image(); }

}  // namespace velkaro::render
