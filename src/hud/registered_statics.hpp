// Cross-scene flags of other subsystems (the country override, the taxi
// pick-up), read by their registered "Class.field" names; false until their
// owner registers them.
#pragma once
#include <string>

namespace velkaro {

bool registered_static_flag(const std::string& name);

}  // namespace velkaro
