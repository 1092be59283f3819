// Where the interface widgets stand in the window. Every active canvas is
// laid out against its reference resolution scaled to the window; each
// object below it takes its UI rectangle (anchor point inside the parent
// rectangle, offset, size, pivot), moved by its local position and scaled
// about its pivot by its local scale, as the interface motions expect.
#pragma once
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/game_object.hpp"
#include "platform/render/ui_drawing.hpp"

namespace velkaro::render {

// A rectangle in reference pixels, from its bottom-left corner, y up.
struct CanvasRect {
    glm::vec2 min{0.f};
    glm::vec2 size{0.f};
};

// Window pixels per reference pixel: the geometric mean of the width and
// height ratios, so a canvas neither overflows a narrow window nor shrinks
// to nothing in a wide one.
float canvas_scale(glm::vec2 reference_resolution, glm::vec2 window_size);

// A rectangle of `size` whose `pivot` (0..1 of itself) sits at `anchor`
// (0..1 of the parent) moved by `offset`.
CanvasRect place_in_parent(const CanvasRect& parent, glm::vec2 anchor, glm::vec2 offset, glm::vec2 size,
                           glm::vec2 pivot);

// One object of an interface tree where it stands this frame.
struct LaidOutWidget {
    GameObject* object = nullptr;
    UiRect rect;        // window pixels from the top-left
    float scale = 1.f;  // window pixels per reference pixel here (text sizes)
};

// The widget component of that kind on the object, if it is switched on.
template <class T>
T* enabled_component(const GameObject& object) {
    T* c = object.get_component<T>();
    return c && c->enabled() ? c : nullptr;
}

// Every active object of every active canvas in drawing order: canvases by
// sort order, then as they stand in the hierarchy; each object before its
// children, later siblings after (on top of) earlier ones. A canvas inside
// another is part of the outer one. Under a shown modal panel, what its
// canvas drew before it is left out (only the objects it sits in stay).
std::vector<LaidOutWidget> lay_out_widgets(const std::vector<std::unique_ptr<GameObject>>& roots,
                                           glm::vec2 window_size);

}  // namespace velkaro::render
