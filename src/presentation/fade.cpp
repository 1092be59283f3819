/*
 * Holds only the component line; the cross-fade call itself is inline in the header.
 */
#include "presentation/fade.hpp"

#include "platform/game_object.hpp"

namespace velkaro {

VELKARO_COMPONENT(fade);

}  // namespace velkaro
