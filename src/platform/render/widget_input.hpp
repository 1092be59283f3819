// The pointer on the interface widgets. The topmost widget under the
// pointer takes a press: a picture shields what lies below it, and a press
// on a control's child (its label, its picture) belongs to the control. A
// button clicks when pressed and released inside it, a toggle flips the
// same way, and a slider follows the pointer while held.
#pragma once
#include <span>

#include <glm/vec2.hpp>

#include "platform/handle.hpp"
#include "platform/render/widget_layout.hpp"

namespace velkaro {
class Component;
}

namespace velkaro::render {

class WidgetInput {
public:
    // Positions are window pixels from the top-left, against the widgets
    // as they were laid out for the frame on screen.
    void pointer_down(glm::vec2 at, std::span<const LaidOutWidget> widgets);
    void pointer_move(glm::vec2 at, std::span<const LaidOutWidget> widgets);
    void pointer_up(glm::vec2 at, std::span<const LaidOutWidget> widgets);

    // The control a press at `at` would go to, if any.
    static Component* control_at(glm::vec2 at, std::span<const LaidOutWidget> widgets);

    // The button, slider or toggle held down now, if any.
    Component* held() const { return held_.get(); }

private:
    Ref<Component> held_;
};

}  // namespace velkaro::render
