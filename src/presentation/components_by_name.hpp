// Components of other subsystems that the interface reaches only by their
// described names (the share action, the rate button, the count displays),
// so that it works whether or not those subsystems are in the build.
#pragma once
#include <string>

namespace velkaro {

class Component;

// The first component of that type on an object active in the scene, or null.
Component* first_active_component_named(const std::string& type);
// Runs `operation` on every component of that type, switched-off ones included.
void call_on_every_component_named(const std::string& type, const std::string& operation);
// Every count display of the scene ("show_values") reads the store again.
void refresh_count_displays();

}  // namespace velkaro
