// Where a template's root stands in its own file: levels and tracks are
// copied into the scene at that place.
#pragma once
#include "platform/assets.hpp"
#include "platform/math.hpp"

namespace velkaro {

struct Placement {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
};

Placement template_placement(const TemplateRef& t);

// A copy of `t` at the template's own position and rotation; null when `t` is.
GameObject* instantiate_in_place(const TemplateRef& t);

// A copy of `t` at the world position and rotation of `at`.
GameObject* instantiate_at(const TemplateRef& t, const GameObject& at);

}  // namespace velkaro
