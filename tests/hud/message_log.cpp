/*
 * Registers the message log component, whose code is in its header.
 */
#include "message_log.hpp"

namespace velkaro::test {

VELKARO_COMPONENT(MessageLog)

}  // namespace velkaro::test
