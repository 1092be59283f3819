/*
 * Copies templates into the scene, either at the root placement stored in the template or at that
 * of another object. Both ways end in the scene manager's instantiate, and an empty template gives
 * null.
 */
#include "scene/template_placement.hpp"

#include "platform/engine.hpp"
#include "platform/scene_manager.hpp"

namespace velkaro {

Placement template_placement(const TemplateRef& t) {
    if (!t) return {};
    return {t->root_position, t->root_rotation};
}

GameObject* instantiate_in_place(const TemplateRef& t) {
    if (!t) return nullptr;
    const Placement p = template_placement(t);
    return engine().scenes().instantiate(t, p.position, p.rotation);
}

GameObject* instantiate_at(const TemplateRef& t, const GameObject& at) {
    if (!t) return nullptr;
    return engine().scenes().instantiate(t, at.position(), at.rotation());
}

}  // namespace velkaro
