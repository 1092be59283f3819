// The last picture shown in the window, kept on the graphics card, so a
// screenshot taken between frames shows what the player saw.
#pragma once
#include <memory>

#include <glm/vec2.hpp>

#include "platform/render/image.hpp"
#include "platform/render/render_target.hpp"

namespace velkaro::render {

class FrameKeeper {
public:
    // Copies the window's back buffer of `size` pixels, before it is shown.
    void keep(glm::ivec2 size);
    // Empty before the first frame.
    Image picture() const;

private:
    std::unique_ptr<RenderTarget> copy_;
};

}  // namespace velkaro::render
