/*
 * Defines the registration function of a component that only holds data.
 */
#include "scene/level_point_script.hpp"

namespace velkaro {

VELKARO_COMPONENT(Level_PointScript);

}  // namespace velkaro
