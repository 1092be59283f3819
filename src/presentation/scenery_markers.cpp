/*
 * Registers six small scenery components and gives two of them an action at the start: one leaves
 * its parent, the other logs an angle.
 */
#include "presentation/scenery_markers.hpp"

#include <cstdio>

#include "platform/game_object.hpp"
#include "platform/log.hpp"

namespace velkaro {

VELKARO_COMPONENT(disbale_parent)
VELKARO_COMPONENT(draw_gizmos)
VELKARO_COMPONENT(my_y_rotate)
VELKARO_COMPONENT(class_of_trans)
VELKARO_COMPONENT(points)
VELKARO_COMPONENT(change_textures)

void disbale_parent::on_start() { object().set_parent(nullptr, true); }

void my_y_rotate::on_start() {
    char text[32];
    // Six significant digits without trailing zeros: 90 is written as 90 and 12.3456789 as
    // 12.3457.
    std::snprintf(text, sizeof text, "%.6g", double(euler_degrees(object().local_rotation()).y));
    log_line(text);
}

}  // namespace velkaro
