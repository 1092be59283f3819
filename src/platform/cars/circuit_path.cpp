/*
 * Collects the position of each direct child of the container, so reordering the children reorders
 * the path that drivers follow.
 */
#include "platform/cars/circuit_path.hpp"

#include "platform/engine.hpp"

namespace velkaro {

std::vector<Vec3> circuit_path_points(const GameObject* container) {
    if (!container) container = engine().find_with_tag("ai_path");
    std::vector<Vec3> points;
    if (!container) return points;
    for (auto& child : container->children()) points.push_back(child->position());
    return points;
}

}  // namespace velkaro
