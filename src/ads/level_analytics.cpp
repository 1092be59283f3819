/*
 * Each reporter sends its events from a lifecycle callback: the level start and the screen size
 * from on_start, the others from on_enable, so showing a panel again reports again. The level and
 * frame rate are read at that moment.
 */
#include "ads/level_analytics.hpp"

#include <string>

#include "ads/game_values.hpp"
#include "platform/engine.hpp"
#include "platform/screen.hpp"
#include "platform/services/analytics.hpp"

namespace velkaro {

VELKARO_COMPONENT(level_Start_analytics)
VELKARO_COMPONENT(level_complete_analytics)
VELKARO_COMPONENT(level_fail_analytics)
VELKARO_COMPONENT(store_open_analytics)
VELKARO_COMPONENT(screen_resolution_analytics)

void level_Start_analytics::on_start() {
    analytics().custom_event("Level_Start", {{"level_number", chosen_level()}});
}

void level_complete_analytics::on_enable() {
    analytics().custom_event("Level_Complete", {{"level_number", chosen_level()}});
    // Sent as an event of its own, so it carries no level number.
    analytics().custom_event("frame_rate", {{"value", average_frame_rate()}});
}

void level_fail_analytics::on_enable() {
    analytics().custom_event("Level_Fail", {{"level_number", chosen_level()}});
}

void store_open_analytics::on_enable() { analytics().store_opened("soft_currency"); }

void screen_resolution_analytics::on_start() {
    const Screen& screen = engine().screen();
    // The event name as sent ends in a space; a 1920 by 1080 screen sends "1920x1080".
    analytics().custom_event("ScreenResolution ", {{"Width*Height", std::to_string(screen.width) + "x" +
                                                                       std::to_string(screen.height)}});
}

}  // namespace velkaro
