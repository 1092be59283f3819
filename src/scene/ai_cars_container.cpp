/*
 * Registers the component; it adds no behaviour of its own.
 */
#include "scene/ai_cars_container.hpp"

namespace velkaro {

VELKARO_COMPONENT(AI_Cars_Container);

}  // namespace velkaro
