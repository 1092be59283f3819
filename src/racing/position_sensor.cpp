/*
 * Registers the numbered sensor, whose field is described in its class.
 */
#include "racing/position_sensor.hpp"

namespace velkaro {

VELKARO_COMPONENT(position_sensor);

}  // namespace velkaro
