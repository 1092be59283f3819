// The showroom's orbit camera: it circles its target under the pointer,
// zooms with the wheel, turns slowly when left alone, glides to a car that
// is tapped, and fades an obstacle that stands between it and its view.
#pragma once
#include "platform/component.hpp"
#include "platform/handle.hpp"
#include "platform/reflection.hpp"
#include "presentation/cam_rotation.hpp"
#include "presentation/rays.hpp"

namespace velkaro {

class MyCamera final : public Component {
public:
    CamRotation Rotation;
    Rays RaysCaster;
    Ref<GameObject> hit;       // what the forward ray met last
    Ref<GameObject> obstacle;  // the last object tagged "obstacle" it met

    void on_start() override;
    void on_update() override { run(everyFrameOptions::EveryFrame); }
    void on_late_update() override;
    void on_fixed_update() override { run(everyFrameOptions::FixedUpdate); }

    // The forward ray, repeated every `RaysCaster.refreshrate` seconds.
    void cast_forward_ray();

    static void describe(Description<MyCamera>& d);

private:
    void run(everyFrameOptions phase);
    OrbitInput read_input();
    void pick_if_pressed();

    Vec2 last_pointer_{0};
    bool pointer_known_ = false;
    std::uint64_t wheel_frame_ = ~0ull;  // the frame whose wheel steps were used
};

}  // namespace velkaro
