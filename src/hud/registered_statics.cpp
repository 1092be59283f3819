/*
 * Looks the field up on each call, so a flag registered later is seen.
 */
#include "hud/registered_statics.hpp"

#include "state/statics.hpp"

namespace velkaro {

bool registered_static_flag(const std::string& name) {
    const StaticField* field = StaticsRegistry::instance().find(name);
    return field && field->get().as_bool();
}

}  // namespace velkaro
