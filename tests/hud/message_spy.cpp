/*
 * Puts the test component macro for MessageSpy in a single source file.
 */
#include "support/message_spy.hpp"

namespace velkaro::test {

VELKARO_TEST_COMPONENT(MessageSpy);

}  // namespace velkaro::test
