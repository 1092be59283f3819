/*
 * Registers the component and switches the fireworks object on if one is set.
 */
#include "scene/level_start_position.hpp"

#include "platform/game_object.hpp"

namespace velkaro {

VELKARO_COMPONENT(Level_Start_Position);

void Level_Start_Position::start_Fireworks() {
    if (Fireworks) Fireworks->set_active(true);
}

}  // namespace velkaro
