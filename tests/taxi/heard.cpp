#include "heard.hpp"

namespace velkaro::test {

VELKARO_COMPONENT(Heard)
VELKARO_COMPONENT(FogProbe)

}  // namespace velkaro::test
