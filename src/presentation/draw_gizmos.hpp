// A marker for the scene's authors: a sphere of `size` in `color` where it
// stands, drawn only by a scene editor; the game draws nothing.
#pragma once
#include "platform/component.hpp"
#include "platform/math.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class draw_gizmos final : public Component {
public:
    Color color{1.f, 1.f, 1.f, 1.f};
    float size = 1.f;
    static void describe(Description<draw_gizmos>& d) {
        d.field("color", &draw_gizmos::color).field("size", &draw_gizmos::size);
    }
};

}  // namespace velkaro
