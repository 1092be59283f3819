/*
 * A function-local flag lets every caller register MessageSpy without adding it twice.
 */
#include "support/message_spy.hpp"

namespace velkaro::test {

void register_support_types() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    register_component<MessageSpy>("MessageSpy");
}

}  // namespace velkaro::test
