// The arrow that floats over the player's car and turns towards where the
// fare goes next: the waiting passenger, then the drop-off.
#pragma once
#include "platform/component.hpp"
#include "platform/handle.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class Target_Arrow final : public Component {
public:
    Ref<GameObject> target;  // none: the arrow has nothing to show
    float height = 4.5f;     // metres over the car

    void on_late_update() override;

    // The heading in degrees (about the up axis, 0 along +z) from `from` to `to`.
    static float heading_to(const Vec3& from, const Vec3& to);

    static void describe(Description<Target_Arrow>& d);
};

}  // namespace velkaro
