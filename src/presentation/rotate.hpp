// Spins an object (nitro orbs, pickups, fans): "y" turns it `speed` degrees
// about its vertical every frame, not scaled by the frame's length; "x" and
// "z" (or "-x", "-z") turn it `speed` degrees a second of game time. Any other
// axis is logged every frame.
#pragma once
#include <string>

#include "platform/component.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class rotate final : public Component {
public:
    std::string rotate_along = "y";
    float speed = 10.f;

    void on_update() override;

    static void describe(Description<rotate>& d) {
        d.field("rotate_along", &rotate::rotate_along).field("speed", &rotate::speed);
    }
};

}  // namespace velkaro
