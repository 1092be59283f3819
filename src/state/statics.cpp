/*
 * Holds the one registry of named statics, built on first use so that registrations in other .cpp
 * files can run in any order.
 */
#include "state/statics.hpp"

namespace velkaro {

StaticsRegistry& StaticsRegistry::instance() {
    static StaticsRegistry registry;
    return registry;
}

const StaticField* StaticsRegistry::find(const std::string& name) const {
    auto it = fields_.find(name);
    return it == fields_.end() ? nullptr : &it->second;
}

void StaticsRegistry::reset_all() {
    for (auto& [name, field] : fields_) field.reset();
}

}  // namespace velkaro
