/*
 * Applies the VELKARO_COMPONENT macro once to each of the three test components.
 */
#include "test_components.hpp"

namespace velkaro::test {

VELKARO_COMPONENT(TestProbe)
VELKARO_COMPONENT(TestFields)
VELKARO_COMPONENT(TestSeeker)

}  // namespace velkaro::test
