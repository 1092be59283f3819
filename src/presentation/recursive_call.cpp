/*
 * One endless sequence, begun at the start, switches the whole list through a helper that passes
 * over empty references.
 */
#include "presentation/recursive_call.hpp"

#include "platform/game_object.hpp"

namespace velkaro {

VELKARO_COMPONENT(recursive_call);

namespace {
constexpr float kBlinkSeconds = 1.5f;  // real time
}

void recursive_call::describe(Description<recursive_call>& d) { d.field("Object", &recursive_call::Object); }

void recursive_call::on_start() { start_sequence("blink", blink()); }

Sequence recursive_call::blink() {
    // The loop has no exit: the two waits hand control back, and without them it would spin
    // forever.
    for (;;) {
        set_all_active(false);
        co_await wait_real_seconds(kBlinkSeconds);
        set_all_active(true);
        co_await wait_real_seconds(kBlinkSeconds);
    }
}

void recursive_call::set_all_active(bool active) {
    for (Ref<GameObject>& o : Object)
        if (o) o->set_active(active);
}

}  // namespace velkaro
