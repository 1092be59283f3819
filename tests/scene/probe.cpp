#include "probe.hpp"

namespace velkaro::test {

VELKARO_COMPONENT(Probe)

}  // namespace velkaro::test
