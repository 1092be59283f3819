/*
 * Applies VELKARO_COMPONENT to the MessageSpy type that the support header declares.
 */
#include "support/message_spy.hpp"

namespace velkaro::test {

VELKARO_COMPONENT(MessageSpy)

}  // namespace velkaro::test
