/*
 * Stores the player's choice of when the touch controls show and lights the one mark that matches
 * it, reading the store again each time it is enabled.
 */
#include "platform/cars/touch_controls_setting.hpp"

#include "platform/cars/touch_controls.hpp"
#include "platform/game_object.hpp"
#include "platform/store/prefs.hpp"

namespace velkaro {

void TouchControlsSetting::choose(int visibility) {
    if (visibility < 0 || visibility > 2) return;
    prefs().set_int(TouchControls::visibility_key, visibility);
    mark(visibility);
}

void TouchControlsSetting::on_enable() { mark(int(TouchControls::stored_visibility())); }

void TouchControlsSetting::mark(int visibility) {
    // A mark's index is its visibility number; unset marks are skipped.
    for (std::size_t i = 0; i < marks.size(); ++i)
        if (GameObject* m = marks[i].get()) m->set_active(int(i) == visibility);
}

VELKARO_COMPONENT(TouchControlsSetting);

}  // namespace velkaro
