#include "heard.hpp"

namespace velkaro::test {

VELKARO_TEST_COMPONENT(MessageSpy);
VELKARO_TEST_COMPONENT(FogProbe);

}  // namespace velkaro::test
