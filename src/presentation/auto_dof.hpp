// Depth-of-field focusing on a camera with the depth-of-field effect.
// `AutoDOF` keeps in focus whatever the camera looks at: each physics step a
// ray goes forward and the focal distance eases towards the hit (switching
// the component switches the effect). `lerpDOF` eases the focal distance
// towards `lerpTo` and then back and forth between the two (or stops).
#pragma once
#include "platform/component.hpp"
#include "platform/depth_of_field.hpp"
#include "platform/handle.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class AutoDOF final : public Component {
public:
    float delay = 1.f;  // how fast the focus follows
    Ref<DepthOfField> effect;

    void on_create() override;
    void on_start() override;
    void on_enable() override;
    void on_disable() override;
    void on_fixed_update() override;

    static void describe(Description<AutoDOF>& d) { d.field("delay", &AutoDOF::delay); }

private:
    bool effect_was_on_ = false;  // when made, before this component's own enabling
};

class lerpDOF final : public Component {
public:
    float startFL = 0.f;  // 0: the effect's focal distance when made
    float lerpTo = 8.f;
    float damping = 0.25f;
    float Optimizer = 0.25f;
    bool PingPong = true;
    Ref<DepthOfField> effect;

    void on_create() override;
    void on_update() override;

    static void describe(Description<lerpDOF>& d) {
        d.field("startFL", &lerpDOF::startFL)
            .field("lerpTo", &lerpDOF::lerpTo)
            .field("damping", &lerpDOF::damping)
            .field("Optimizer", &lerpDOF::Optimizer)
            .field("PingPong", &lerpDOF::PingPong);
    }
};

}  // namespace velkaro
