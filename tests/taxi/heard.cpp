/*
 * Hands both test components, MessageSpy and FogProbe, to VELKARO_COMPONENT.
 */
#include "heard.hpp"

namespace velkaro::test {

VELKARO_COMPONENT(MessageSpy)
VELKARO_COMPONENT(FogProbe)

}  // namespace velkaro::test
