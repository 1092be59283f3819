// Carries its object round a point at an even, slow pace, looking at it
// from above: the main menu's camera over a circuit. Game time, so a
// paused menu stands still.
#pragma once
#include "platform/component.hpp"
#include "platform/math.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class SlowOrbit final : public Component {
public:
    Vec3 centre{0};
    float radius = 60.f;
    float height = 25.f;            // above the centre
    float look_height = 0.f;        // the point looked at, above the centre
    float degrees_per_second = 4.f;
    float start_degrees = 0.f;      // where round the circle it starts

    void on_enable() override { place(); }
    void on_update() override;

    static void describe(Description<SlowOrbit>& d) {
        d.field("centre", &SlowOrbit::centre)
            .field("radius", &SlowOrbit::radius)
            .field("height", &SlowOrbit::height)
            .field("look_height", &SlowOrbit::look_height)
            .field("degrees_per_second", &SlowOrbit::degrees_per_second)
            .field("start_degrees", &SlowOrbit::start_degrees);
    }

private:
    void place();
    float travelled_ = 0.f;
};

}  // namespace velkaro
