// Draws the laid-out interface widgets into the interface layer: pictures
// with their fill, styled panels and button faces (rounded, shaded, with a
// shadow; hovered, pressed and unpressable looks), raw images (a camera's
// picture or a picture file), text that shrinks to its box, the filled track
// and knob of sliders, the switch of toggles, and the dimmed world under a
// modal panel.
#pragma once
#include <span>

#include "platform/render/widget_layout.hpp"

namespace velkaro {
class Component;
class TextLabel;
}  // namespace velkaro

namespace velkaro::render {

class TextureLibrary;

// How a label's text is drawn at this canvas scale.
TextStyle label_style(const TextLabel& label, float scale);

class WidgetPainter {
public:
    explicit WidgetPainter(TextureLibrary& textures) : textures_(textures) {}

    // Call inside an open interface frame. `held` is the control the pointer
    // holds down, `hovered` the one under it.
    void paint(std::span<const LaidOutWidget> widgets, const Component* held, const Component* hovered = nullptr);

private:
    void paint_one(const LaidOutWidget& widget, const Component* held, const Component* hovered);
    TextureLibrary& textures_;
};

}  // namespace velkaro::render
