// Scrolls the main texture (or a named one) at its own speed along x and y.
#pragma once
#include <string>

#include "platform/component.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class UVScroller_C final : public Component {
public:
    float scrollSpeed = 1.f;
    float MainoffsetX = 0.f;
    float MainoffsetY = 0.f;
    bool UseCustomTex = false;
    std::string CustomTexName;

    void on_update() override;

    static void describe(Description<UVScroller_C>& d) {
        d.field("scrollSpeed", &UVScroller_C::scrollSpeed)
            .field("MainoffsetX", &UVScroller_C::MainoffsetX)
            .field("MainoffsetY", &UVScroller_C::MainoffsetY)
            .field("UseCustomTex", &UVScroller_C::UseCustomTex)
            .field("CustomTexName", &UVScroller_C::CustomTexName);
    }
};

}  // namespace velkaro
