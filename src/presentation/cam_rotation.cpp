/*
 * The camera's orbit is kept as yaw, pitch and distance, and its place is worked out anew from
 * them on each step. start() must come first, as it sets the target and the distances.
 * rotatearound() then changes the wanted angles and distance from the input, eases the real ones
 * after them and sets the camera back from the target along its view. While Arrange is set the
 * camera glides to that place; afterwards it is put there directly.
 */
#include "presentation/cam_rotation.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engine.hpp"
#include "platform/game_object.hpp"
#include "state/tags.hpp"

namespace velkaro {
namespace {

constexpr float degrees_per_radian = 57.2957795f;

float angle_between(const Vec3& a, const Vec3& b) {
    // Rounding can push the cosine just past 1, where acos gives NaN, hence the clamp. The result
    // is 0 to 180 degrees, without a sign.
    const float cosine = glm::dot(glm::normalize(a), glm::normalize(b));
    return std::acos(std::clamp(cosine, -1.f, 1.f)) * degrees_per_radian;
}

float clamp_angle(float angle, float low, float high) {
    // Takes off one turn at most: 370 becomes 10 before the limits apply.
    if (angle < -360.f) angle += 360.f;
    if (angle > 360.f) angle -= 360.f;
    return std::clamp(angle, low, high);
}

Quat slerp_towards(const Quat& from, const Quat& to, float factor) {
    return glm::slerp(from, to, std::clamp(factor, 0.f, 1.f));
}

}  // namespace

void CamRotation::start(GameObject& camera) {
    if (!targetObject) targetObject = find_with_tag(tags::player);
    if (!targetObject) {
        GameObject* made = engine().create_object("Cam Target");
        made->set_position(camera.position() + camera.forward() * averageDistance);
        targetObject = made;
    }
    // Equal distances at the start mean there is no zoom to ease.
    currentDistance = averageDistance;
    desiredDistance = averageDistance;
    position = camera.position();
    rotation = camera.rotation();
    currentRotation = rotation;
    desiredRotation = rotation;
    // The camera's present tilt from the world axes replaces the preset yaw and pitch.
    if (useCurrentLoc) {
        RoationMinMax.x = angle_between(Vec3(1, 0, 0), camera.right());
        RoationMinMax.y = angle_between(Vec3(0, 1, 0), camera.up());
    }
}

// The camera turns part of the way towards the yaw and pitch aimed at.
void CamRotation::aim(GameObject& camera, float factor) {
    // Pitch turns about x and yaw about y, so the two parts of RoationMinMax go in swapped.
    desiredRotation = quat_from_euler_degrees({RoationMinMax.y, RoationMinMax.x, 0.f});
    currentRotation = camera.rotation();
    rotation = slerp_towards(currentRotation, desiredRotation, factor);
    camera.set_rotation(rotation);
}

void CamRotation::rotatearound(GameObject& camera, const OrbitInput& input, float smooth_dt) {
    const float s = step;
    if (Arrange) {
        aim(camera, smooth_dt);
    } else if (GetInput) {
        if (input.zoom_drag) {
            // Zoom grows with distance: at 8, a motion of 1 with zoomSpeed 40 brings the camera
            // 0.8 nearer.
            desiredDistance += input.motion.y * -s * static_cast<float>(zoomSpeed) * 0.125f * std::abs(desiredDistance);
        } else if (input.primary_held) {
            RoationMinMax.x += input.motion.x * sensivety.x * s;
            RoationMinMax.y -= input.motion.y * sensivety.y * s;
            RoationMinMax.y = clamp_angle(RoationMinMax.y, YLimit.x, YLimit.y);
            // With zoomDampening 5 each step closes a tenth of the remaining angle.
            aim(camera, zoomDampening * s);
            idleTimer = 0.f;
            idleSmooth = 0.f;
        } else {
            idleTimer += s;
            if (idleTimer > idleWait) {
                // The idle turn starts gently, with 0.0001 on the first step, and gains faster as
                // it grows. At its full value of 1 and idleSpeed 200 the yaw moves 0.2 degrees a
                // step.
                idleSmooth = std::clamp(idleSmooth + (idleSmooth + s) * 0.005f, 0.f, 1.f);
                if (idleRotation) RoationMinMax.x += idleSmooth * idleSpeed * 0.001f;
            }
            RoationMinMax.y = clamp_angle(RoationMinMax.y, YLimit.x, YLimit.y);
            aim(camera, smooth_dt);
        }
    } else {
        // Without input the camera's own rotation is taken as it is, and only its place is driven.
        rotation = camera.rotation();
    }

    if (GetInput) desiredDistance += input.wheel * -s * static_cast<float>(zoomSpeed) * std::abs(desiredDistance);
    // One notch forward at distance 8 asks for 1.6, which the default limits raise to 7.
    desiredDistance = std::clamp(desiredDistance, DistanceMinMax.x, DistanceMinMax.y);
    currentDistance += (desiredDistance - currentDistance) * std::clamp(zoomDampening * s, 0.f, 1.f);

    const Vec3 target = targetObject ? targetObject->position() : Vec3(0);
    // The offset is subtracted, so its default y of -0.75 lifts the camera by 0.75. Without a
    // target the orbit is around the world origin.
    position = target - (rotation * Vec3(0, 0, 1) * currentDistance + targetOffset);

    if (Arrange) {
        const Vec3 at = camera.position();
        camera.set_position(at + (position - at) * std::clamp(4.f * smooth_dt, 0.f, 1.f));
        const Vec3 gap = glm::abs(camera.position() - position);
        // All three axes must be within Optimizer before the glide ends and dragging turns the
        // camera again.
        if (gap.x < Optimizer && gap.y < Optimizer && gap.z < Optimizer) Arrange = false;
    } else {
        camera.set_position(position);
    }
}

}  // namespace velkaro
