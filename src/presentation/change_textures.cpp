/*
 * Holds only the component line for a class without fields or behaviour.
 */
#include "presentation/change_textures.hpp"

namespace velkaro {

VELKARO_COMPONENT(change_textures);

}  // namespace velkaro
