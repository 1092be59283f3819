/*
 * Runs the orbit, the pick and the obstacle fade from the component's callbacks. Each update
 * callback calls run with its phase, and the orbit and the pick act only in the phase their own
 * Frame field names. A repeating ray keeps hit and obstacle up to date, and the late update reads
 * both to fade the obstacle's material.
 */
#include "presentation/my_camera.hpp"

#include <algorithm>

#include "platform/camera.hpp"
#include "platform/collision/physics_system.hpp"
#include "platform/engine.hpp"
#include "platform/game_object.hpp"
#include "platform/input.hpp"
#include "platform/mesh_renderer.hpp"
#include "state/messages.hpp"
#include "state/tags.hpp"

namespace velkaro {

VELKARO_COMPONENT(MyCamera);

namespace {
// Pointer pixels per unit of drag that the sensitivities are tuned for.
constexpr float pixels_per_motion = 10.f;
constexpr float forward_ray_reach = 1000.f;
}  // namespace

void MyCamera::describe(Description<MyCamera>& d) {
    d.field("Rotation", &MyCamera::Rotation)
        .field("RaysCaster", &MyCamera::RaysCaster)
        .field("hit", &MyCamera::hit)
        .field("obstacle", &MyCamera::obstacle);
    d.operation("cast_forward_ray", &MyCamera::cast_forward_ray);
}

void MyCamera::on_start() {
    invoke_repeating(messages::cast_forward_ray, 1.f, RaysCaster.refreshrate);
    Rotation.start(object());
}

void MyCamera::cast_forward_ray() {
    PhysicsSystem* physics = PhysicsSystem::current();
    const std::optional<RaycastHit> found =
        physics ? physics->raycast(object().position(), object().forward(), forward_ray_reach) : std::nullopt;
    hit = found ? found->object : nullptr;
    // The obstacle is kept when the ray moves on, because on_late_update still has to bring it
    // back to 1.
    if (hit && hit->compare_tag(tags::obstacle)) obstacle = hit;
}

OrbitInput MyCamera::read_input() {
    const InputState& input = engine().input();
    OrbitInput orbit;
    const bool touching = !input.touches.empty() && input.touches.front().phase != Touch::Ended;
    const Vec2 at = touching ? input.touches.front().position : input.pointer;
    // The first reading has no earlier point, so it gives no motion rather than a jump from the
    // corner. Later, a move of 25 pixels gives 2.5.
    if (pointer_known_) orbit.motion = (at - last_pointer_) / pixels_per_motion;
    last_pointer_ = at;
    pointer_known_ = true;
    orbit.primary_held = input.pointer_held || touching;
    orbit.zoom_drag = input.get_button("Fire3") && input.get_key("left alt") && input.get_key("left ctrl");
    const std::uint64_t frame = engine().time().frame;
    // Fixed updates can run several times in one frame, and each would apply the same wheel steps
    // again. Motion needs no such guard: a second reading at the same point gives zero.
    if (wheel_frame_ != frame) {
        orbit.wheel = input.wheel;
        wheel_frame_ = frame;
    }
    return orbit;
}

void MyCamera::pick_if_pressed() {
    const InputState& input = engine().input();
    const bool touch_down = !input.touches.empty() && input.touches.front().phase != Touch::Ended;
    if (!touch_down && !input.get_button_down("Fire1")) return;
    const Camera* eye = object().get_component<Camera>();
    if (!eye)
        if (GameObject* main = find_with_tag(tags::main_camera)) eye = main->get_component<Camera>();
    if (!eye) return;
    const Vec2 at = touch_down ? input.touches.front().position : input.pointer;
    RaysCaster.pick(*eye, at, Rotation);
}

void MyCamera::run(everyFrameOptions phase) {
    if (Rotation.Frame == phase) {
        if (Rotation.Enable) Rotation.rotatearound(object(), read_input(), engine().time().smooth_real_delta);
        else Rotation.Arrange = true;
    }
    if (RaysCaster.Frame == phase) pick_if_pressed();
}

void MyCamera::on_late_update() {
    run(everyFrameOptions::LateUpdate);
    if (!obstacle) return;
    auto* renderer = obstacle->get_component<MeshRenderer>();
    if (!renderer) return;
    Material& look = renderer->own_material();
    // An unset value counts as 1, the goal for an obstacle out of the ray, so the fade starts
    // without a jump.
    const float now = look.floats.count("_Transparency") ? look.floats["_Transparency"] : 1.f;
    const float goal = hit.get() == obstacle.get() ? 0.f : 1.f;
    // A frame of 0.02 s covers 0.04 of the remaining way, so 1 becomes 0.96. The clamp prevents
    // overshoot in frames longer than half a second.
    const float factor = std::clamp(2.f * delta_time(), 0.f, 1.f);
    look.set_float("_Transparency", now + (goal - now) * factor);
}

}  // namespace velkaro
