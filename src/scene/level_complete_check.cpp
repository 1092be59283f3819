/*
 * Switches its object off while stored progress has not passed the threshold.
 */
#include "scene/level_complete_check.hpp"

#include "platform/game_object.hpp"
#include "platform/store/prefs.hpp"
#include "state/progress.hpp"

namespace velkaro {

VELKARO_COMPONENT(level_complete_check);

void level_complete_check::hide_while_locked() {
    // Equality still hides: with the default 5, five unlocked levels hide the object and six leave
    // it alone.
    if (after_which_level_enable_it >= Progress(prefs()).levels_unlocked()) object().set_active(false);
}

}  // namespace velkaro
