// Scrolls the main texture sideways (banners, ticker signs).
#pragma once
#include "platform/component.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class scroll_texture final : public Component {
public:
    float scrollSpeed = 0.5f;

    void on_update() override;

    static void describe(Description<scroll_texture>& d) { d.field("scrollSpeed", &scroll_texture::scrollSpeed); }
};

}  // namespace velkaro
