// Cross-scene flags of other subsystems (the country override, the taxi
// pick-up), read by their registered "Class.field" names; false until their
// owner registers them.
#pragma once
#include <string>

namespace velkaro {

bool registered_static_flag(const std::string& name);
// The same for a number; 0 until its owner registers it.
int registered_static_int(const std::string& name);

}  // namespace velkaro
