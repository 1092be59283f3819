// A figure on a stage that greets the camera: while its holder carries it
// across the stage it faces the way it goes (its own turn 0), and once the
// holder stands still it turns round by `stand_turn_degrees` about the up
// axis to face the stage's camera, easing there at `degrees_per_second`.
// The stage's code turns the holder to the way it runs and back to 0 when it
// arrives; the figure's own turn is this component's.
#pragma once
#include "platform/component.hpp"
#include "platform/math.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class stage_figure_turn final : public Component {
public:
    float stand_turn_degrees = 180.f;
    float degrees_per_second = 540.f;

    void on_enable() override;
    void on_late_update() override;

    static void describe(Description<stage_figure_turn>& d) {
        d.field("stand_turn_degrees", &stage_figure_turn::stand_turn_degrees)
            .field("degrees_per_second", &stage_figure_turn::degrees_per_second);
    }

private:
    Vec3 holder_was_at_{0.f};
    float turn_ = 0.f;  // degrees about the up axis, as now shown
    bool placed_ = false;
};

}  // namespace velkaro
