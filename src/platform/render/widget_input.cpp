/*
 * Routes pointer presses to buttons, sliders and toggles, using the rectangles of the last layout.
 * A press picks a control and keeps it in held_; moves drag it if it is a slider, and the release
 * clicks or flips it if the pointer is still inside.
 */
#include "platform/render/widget_input.hpp"

#include <algorithm>

#include "platform/game_object.hpp"
#include "platform/ui.hpp"

namespace velkaro::render {
namespace {

Component* control_of(const GameObject& object) {
    if (auto* b = enabled_component<Button>(object)) return b;
    if (auto* s = enabled_component<Slider>(object)) return s;
    if (auto* t = enabled_component<Toggle>(object)) return t;
    return nullptr;
}

// A bare text label is not in this list, so a press on it falls through to whatever lies below.
bool catches_pointer(const GameObject& object) {
    return control_of(object) || enabled_component<velkaro::Image>(object) || enabled_component<RawImage>(object);
}

// The control that a press at `at` goes to: that of the topmost widget
// under it, found on the widget or above it.
Component* control_under(glm::vec2 at, std::span<const LaidOutWidget> widgets) {
    // Walks backwards because the list is in drawing order, last on top.
    for (auto it = widgets.rbegin(); it != widgets.rend(); ++it) {
        if (!it->rect.contains(at) || !catches_pointer(*it->object)) continue;
        for (const GameObject* o = it->object; o; o = o->parent()) {
            if (Component* control = control_of(*o)) return control;
            if (o->get_component<Canvas>()) break;
        }
        // A picture with no control above it swallows the press.
        return nullptr;
    }
    return nullptr;
}

const UiRect* rect_of(const GameObject& object, std::span<const LaidOutWidget> widgets) {
    for (const LaidOutWidget& w : widgets)
        if (w.object == &object) return &w.rect;
    return nullptr;
}

void drag(Slider& slider, glm::vec2 at, std::span<const LaidOutWidget> widgets) {
    const UiRect* rect = rect_of(slider.object(), widgets);
    if (!slider.interactable || !rect || rect->width <= 0.f) return;
    // Clamped, so dragging past an end holds the limit. With x 100 and width 200, a pointer at 150
    // gives 0.25, or 2.5 on a 0..10 slider.
    const float along = std::clamp((at.x - rect->x) / rect->width, 0.f, 1.f);
    slider.set_value(slider.min_value + along * (slider.max_value - slider.min_value));
}

}  // namespace

Component* WidgetInput::control_at(glm::vec2 at, std::span<const LaidOutWidget> widgets) {
    return control_under(at, widgets);
}

void WidgetInput::pointer_down(glm::vec2 at, std::span<const LaidOutWidget> widgets) {
    Component* control = control_under(at, widgets);
    held_ = control;
    if (auto* slider = dynamic_cast<Slider*>(control)) drag(*slider, at, widgets);
}

void WidgetInput::pointer_move(glm::vec2 at, std::span<const LaidOutWidget> widgets) {
    if (auto* slider = dynamic_cast<Slider*>(held_.get())) drag(*slider, at, widgets);
}

void WidgetInput::pointer_up(glm::vec2 at, std::span<const LaidOutWidget> widgets) {
    Component* control = held_.get();
    // Let go before any early return or click, so no path leaves a control held.
    held_ = nullptr;
    // The control may have been switched off since the press.
    if (!control || !control->active_and_enabled()) return;
    const UiRect* rect = rect_of(control->object(), widgets);
    if (!rect || !rect->contains(at)) return;
    if (auto* button = dynamic_cast<Button*>(control)) button->click();
    else if (auto* toggle = dynamic_cast<Toggle*>(control); toggle && toggle->interactable)
        toggle->set_is_on(!toggle->is_on());
}

}  // namespace velkaro::render
