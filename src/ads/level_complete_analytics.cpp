/*
 * Sends the level and the average frame rate as separate events, both read at the moment of
 * enabling.
 */
#include "ads/level_complete_analytics.hpp"

#include "ads/game_values.hpp"
#include "platform/services/analytics.hpp"

namespace velkaro {

VELKARO_COMPONENT(level_complete_analytics);

void level_complete_analytics::on_enable() {
    analytics().custom_event("Level_Complete", {{"level_number", chosen_level()}});
    analytics().custom_event("frame_rate", {{"value", average_frame_rate()}});
}

}  // namespace velkaro
