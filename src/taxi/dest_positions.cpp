/*
 * Registers a scene record and describes its fields by name.
 */
#include "taxi/dest_positions.hpp"

namespace velkaro {

VELKARO_COMPONENT(dest_positions);

// on_start refills pos_free_lock_fired with zeros, so flags set earlier are lost.
void dest_positions::describe(Description<dest_positions>& d) {
    d.field("dest_pos", &dest_positions::dest_pos)
        .field("pos_free_lock_fired", &dest_positions::pos_free_lock_fired)
        .field("counter_fired", &dest_positions::counter_fired);
}

}  // namespace velkaro
