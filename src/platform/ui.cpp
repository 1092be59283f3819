/*
 * Carries out what the widgets do when used: a button click, a slider or toggle changing, and the
 * search for a modal panel drawn over a widget. A change is stored first, then the scene's wiring
 * runs, then the listeners added by code. Setting a value it already has stops before either, so
 * two widgets that set each other come to rest.
 */
#include "platform/ui.hpp"

#include <algorithm>
#include <cmath>

#include "platform/game_object.hpp"

namespace velkaro {

namespace {

// Walks the shown objects in drawing order; after `widget`, remembers each
// shown modal that is not around it.
void find_modal_after(const GameObject& object, const GameObject& widget, bool& passed, const GameObject*& found) {
    // A hidden object hides its whole subtree, so a modal below it does not count, and a hidden
    // widget is never passed and finds nothing.
    if (!object.active_self()) return;
    if (&object == &widget) passed = true;
    else if (passed) {
        const auto* modal = object.get_component<ModalPanel>();
        if (modal && modal->enabled() && !widget.is_descendant_of(&object)) found = &object;
    }
    // `passed` is shared by the whole walk: once the widget is met, everything visited later
    // counts as drawn after it.
    for (const auto& child : object.children()) find_modal_after(*child, widget, passed, found);
}

}  // namespace

namespace {
bool mirrored_interface = false;
}  // namespace

void set_interface_mirrored(bool mirrored) { mirrored_interface = mirrored; }
bool interface_mirrored() { return mirrored_interface; }

const GameObject* modal_over(const GameObject& widget) {
    const GameObject* canvas = &widget;
    while (canvas && !canvas->get_component<Canvas>()) canvas = canvas->parent();
    if (!canvas) return nullptr;
    bool passed = false;
    const GameObject* found = nullptr;
    find_modal_after(*canvas, widget, passed, found);
    return found;
}

bool Button::click() {
    if (!interactable || !active_and_enabled()) return false;
    // The wiring may destroy this button, so its listeners are read only if the reference still
    // holds afterwards.
    Ref<Button> self(this);
    run_all(on_click);
    if (!self) return true;
    // Runs a copy, since a listener may add or clear listeners and so upset the loop.
    const auto listeners = listeners_;
    for (auto& l : listeners) l();
    return true;
}

float Slider::clamp(float v) const {
    v = std::clamp(v, min_value, max_value);
    return whole_numbers ? std::round(v) : v;
}

void Slider::set_value(float v) {
    // Clamped before the comparison: a slider at its maximum of 1 that is set to 3 comes out at 1
    // and tells no one.
    v = clamp(v);
    if (v == value_) return;
    value_ = v;
    run_all(on_value_changed, Value(v));
    const auto listeners = listeners_;
    for (auto& l : listeners) l(v);
}

void Slider::describe(Description<Slider>& d) {
    d.field("min_value", &Slider::min_value)
        .field("max_value", &Slider::max_value)
        .field("whole_numbers", &Slider::whole_numbers)
        .field("interactable", &Slider::interactable)
        .field("value", &Slider::value_)
        .field("on_value_changed", &Slider::on_value_changed);
}

void Toggle::set_is_on(bool on) {
    if (on == is_on_) return;
    is_on_ = on;
    run_all(on_value_changed, Value(on));
    const auto listeners = listeners_;
    for (auto& l : listeners) l(on);
}

void Toggle::describe(Description<Toggle>& d) {
    d.field("interactable", &Toggle::interactable)
        .field("is_on", &Toggle::is_on_)
        .field("on_value_changed", &Toggle::on_value_changed);
}

VELKARO_COMPONENT(Canvas);
VELKARO_COMPONENT(UiRect);
VELKARO_COMPONENT(TextLabel);
VELKARO_COMPONENT(Image);
VELKARO_COMPONENT(RawImage);
VELKARO_COMPONENT(Button);
VELKARO_COMPONENT(Slider);
VELKARO_COMPONENT(Toggle);
VELKARO_COMPONENT(PanelStyle);
VELKARO_COMPONENT(ModalPanel);

}  // namespace velkaro
