/*
 * Applies VELKARO_TEST_COMPONENT to ResultListener once, outside the header that tests include.
 */
#include "result_listener.hpp"

namespace velkaro::test {

VELKARO_TEST_COMPONENT(ResultListener);

}  // namespace velkaro::test
