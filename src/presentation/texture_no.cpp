/*
 * A thin relay: the number goes out unchanged, with no range check here.
 */
#include "presentation/texture_no.hpp"

#include "platform/engine.hpp"
#include "state/messages.hpp"

namespace velkaro {

VELKARO_COMPONENT(texture_no);

void texture_no::texture_is(int no) { send_message(obj.get(), messages::change_tex, no); }

}  // namespace velkaro
