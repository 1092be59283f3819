/*
 * Sends the event from on_start rather than on_enable, with chosen_level() read at that moment as
 * the level number.
 */
#include "ads/level_start_analytics.hpp"

#include "ads/game_values.hpp"
#include "platform/services/analytics.hpp"

namespace velkaro {

VELKARO_COMPONENT(level_Start_analytics);

void level_Start_analytics::on_start() { analytics().custom_event("Level_Start", {{"level_number", chosen_level()}}); }

}  // namespace velkaro
