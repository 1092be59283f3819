// A soft dark blob on the ground under a car, so it reads as standing on the
// road rather than floating over it. The object (a flat quad with the soft
// shadow material, a child of the car) follows its parent's place and heading
// but not its tilt, lies on whatever the parent is over (a ray down through
// the physics) and fades and shrinks as the parent rises off it. A parent
// without a rigid body (a showroom model) keeps it where the scene put it.
#pragma once
#include "platform/component.hpp"
#include "platform/math.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class GroundShadow final : public Component {
public:
    float reach = 8.f;  // how far below the parent it looks for ground; beyond that it is gone

    void on_start() override;
    void on_late_update() override;

    static void describe(Description<GroundShadow>& d) { d.field("reach", &GroundShadow::reach); }

private:
    void rest();
    void show(float strength);

    Vec3 rest_position_{0};
    Quat rest_rotation_{1, 0, 0, 0};
    Vec3 rest_scale_{1};
    float full_alpha_ = 1.f;
    float shown_ = -1.f;  // the strength last shown
};

}  // namespace velkaro
