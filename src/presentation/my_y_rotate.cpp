/*
 * Logs the object's local y angle once at start, in degrees with up to six significant digits.
 */
#include "presentation/my_y_rotate.hpp"

#include <cstdio>

#include "platform/game_object.hpp"
#include "platform/log.hpp"

namespace velkaro {

VELKARO_COMPONENT(my_y_rotate);

void my_y_rotate::on_start() {
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", double(euler_degrees(object().local_rotation()).y));
    log_line(text);
}

}  // namespace velkaro
