// Showing, hiding and writing the interface's widgets; a widget the scene
// left out is skipped.
#pragma once
#include <string>

#include "platform/game_object.hpp"
#include "platform/handle.hpp"
#include "platform/ui.hpp"

namespace velkaro {

inline void set_shown(const Ref<GameObject>& widget, bool shown) {
    if (widget) widget->set_active(shown);
}

inline void write_text(const Ref<TextLabel>& label, const std::string& text) {
    if (label) label->text = text;
}

}  // namespace velkaro
