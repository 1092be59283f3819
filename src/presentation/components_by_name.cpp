/*
 * Reaches components by the name of their described type, walking the scene from its roots. One
 * shared walk hands each match to a callback whose result says whether to go on: the search stops
 * at its first active match, while the call on every component runs to the end.
 */
#include "presentation/components_by_name.hpp"

#include <functional>

#include "platform/component.hpp"
#include "platform/engine.hpp"
#include "platform/reflection.hpp"

namespace velkaro {
namespace {

// Depth first, an object's own components before its children; a false from `visit` unwinds every
// level and skips the remaining roots.
void each_component_named(const std::string& type, const std::function<bool(Component&)>& visit) {
    std::function<bool(GameObject&)> walk = [&](GameObject& o) {
        for (auto& c : o.components())
            if (c->type().name == type && !visit(*c)) return false;
        for (auto& child : o.children())
            if (!walk(*child)) return false;
        return true;
    };
    for (auto& root : engine().roots())
        if (!walk(*root)) return;
}

}  // namespace

Component* first_active_component_named(const std::string& type) {
    Component* found = nullptr;
    each_component_named(type, [&](Component& c) {
        if (!c.active_and_enabled()) return true;
        found = &c;
        return false;
    });
    return found;
}

void call_on_every_component_named(const std::string& type, const std::string& operation) {
    each_component_named(type, [&](Component& c) {
        c.call(operation);
        return true;
    });
}

void refresh_count_displays() { call_on_every_component_named("show_values", "show"); }

}  // namespace velkaro
