// The circuit's path points that computer drivers and the bot follow: the
// children of a path container, in order. Without a container given, the
// active object tagged "ai_path" is taken; none gives no points.
#pragma once
#include <vector>

#include "platform/math.hpp"

namespace velkaro {

class GameObject;

std::vector<Vec3> circuit_path_points(const GameObject* container = nullptr);

}  // namespace velkaro
