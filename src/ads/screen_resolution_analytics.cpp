/*
 * Sends one event with the width and height joined into a single string, read at start, so a later
 * change of size is not reported.
 */
#include "ads/screen_resolution_analytics.hpp"

#include <string>

#include "platform/engine.hpp"
#include "platform/screen.hpp"
#include "platform/services/analytics.hpp"

namespace velkaro {

VELKARO_COMPONENT(screen_resolution_analytics);

void screen_resolution_analytics::on_start() {
    const Screen& screen = engine().screen();
    // The space belongs to the event's name; a lookup without it asks for a different event.
    analytics().custom_event("ScreenResolution ",
                             {{"Width*Height", std::to_string(screen.width) + "x" + std::to_string(screen.height)}});
}

}  // namespace velkaro
