/*
 * Defines the type registration of the depth-of-field component through its macro.
 */
#include "platform/depth_of_field.hpp"

namespace velkaro {

VELKARO_COMPONENT(DepthOfField);

}  // namespace velkaro
