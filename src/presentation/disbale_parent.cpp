/*
 * Detaches the object when it starts; a null parent means the scene root.
 */
#include "presentation/disbale_parent.hpp"

#include "platform/game_object.hpp"

namespace velkaro {

VELKARO_COMPONENT(disbale_parent);

void disbale_parent::on_start() { object().set_parent(nullptr, true); }

}  // namespace velkaro
