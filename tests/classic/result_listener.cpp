/*
 * Registers the listener as a component, apart from its header.
 */
#include "result_listener.hpp"

namespace velkaro::test {

VELKARO_COMPONENT(ResultListener)

}  // namespace velkaro::test
