/*
 * Finds a static by its registered name on each call and reads it through its getter; an
 * unregistered name gives false or 0.
 */
#include "state/registered_statics.hpp"

#include "state/statics.hpp"

namespace velkaro {

bool registered_static_flag(const std::string& name) {
    const StaticField* field = StaticsRegistry::instance().find(name);
    return field && field->get().as_bool();
}

int registered_static_int(const std::string& name) {
    const StaticField* field = StaticsRegistry::instance().find(name);
    return field ? field->get().as_int() : 0;
}

}  // namespace velkaro
