// Draws the laid-out interface widgets into the interface layer: pictures
// with their fill, raw images (a camera's picture or a picture file), text,
// buttons tinted by their normal, pressed or unpressable colour, and the
// track and handle of sliders and the box of toggles.
#pragma once
#include <span>

#include "platform/render/widget_layout.hpp"

namespace velkaro {
class Component;
}

namespace velkaro::render {

class TextureLibrary;

class WidgetPainter {
public:
    explicit WidgetPainter(TextureLibrary& textures) : textures_(textures) {}

    // Call inside an open interface frame. `held` is the control the pointer holds down.
    void paint(std::span<const LaidOutWidget> widgets, const Component* held);

private:
    void paint_one(const LaidOutWidget& widget, const Component* held);
    TextureLibrary& textures_;
};

}  // namespace velkaro::render
