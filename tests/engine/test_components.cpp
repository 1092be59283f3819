/*
 * Applies the component macro once to each of the test components.
 */
#include "test_components.hpp"

namespace velkaro::test {

VELKARO_TEST_COMPONENT(TestProbe);
VELKARO_TEST_COMPONENT(TestFields);
VELKARO_TEST_COMPONENT(TestSeeker);

}  // namespace velkaro::test
