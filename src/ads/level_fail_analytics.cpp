/*
 * Sends one event on each enable, with the level chosen at that moment.
 */
#include "ads/level_fail_analytics.hpp"

#include "ads/game_values.hpp"
#include "platform/services/analytics.hpp"

namespace velkaro {

VELKARO_COMPONENT(level_fail_analytics);

void level_fail_analytics::on_enable() { analytics().custom_event("Level_Fail", {{"level_number", chosen_level()}}); }

}  // namespace velkaro
