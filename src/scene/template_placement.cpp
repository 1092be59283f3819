#include "scene/template_placement.hpp"

#include <nlohmann/json.hpp>

#include "platform/engine.hpp"
#include "platform/scene_manager.hpp"

namespace velkaro {
namespace {

Vec3 vec3_of(const nlohmann::json& j, const char* key, Vec3 fallback) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_array() || it->size() != 3) return fallback;
    return {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
}

}  // namespace

Placement template_placement(const TemplateRef& t) {
    Placement p;
    if (!t || !t->document) return p;
    const auto objects = t->document->find("objects");
    if (objects == t->document->end() || !objects->is_array() || objects->empty()) return p;
    const nlohmann::json& root = objects->front();
    p.position = vec3_of(root, "position", Vec3(0));
    p.rotation = quat_from_euler_degrees(vec3_of(root, "rotation", Vec3(0)));
    return p;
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
