/*
 * Holds only the component line; neither field drives anything in the game.
 */
#include "presentation/draw_gizmos.hpp"

namespace velkaro {

VELKARO_COMPONENT(draw_gizmos);

}  // namespace velkaro
