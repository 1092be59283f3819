// The orbit of the showroom camera: yaw and pitch around a target, dragged
// by the pointer, zoomed by the wheel, turning by itself when left alone,
// and gliding to a new target instead of jumping.
#pragma once
#include "platform/handle.hpp"
#include "platform/math.hpp"
#include "presentation/every_frame_options.hpp"
#include "presentation/plain_fields.hpp"

namespace velkaro {

class GameObject;

// What the pointer did this step, in the units the sensitivities expect.
struct OrbitInput {
    bool primary_held = false;  // left button or a touch
    bool zoom_drag = false;     // middle button with left Alt and left Control
    Vec2 motion{0};             // pointer movement (x right, y up)
    float wheel = 0.f;          // wheel notches, forward positive
};

class CamRotation {
public:
    static constexpr float step = 0.02f;  // the orbit's fixed step

    bool Enable = true;
    bool GetInput = true;
    float Optimizer = 0.5f;
    bool Arrange = true;
    bool idleRotation = true;
    bool useCurrentLoc = true;
    everyFrameOptions Frame = everyFrameOptions::FixedUpdate;
    Ref<GameObject> targetObject;
    Vec3 targetOffset{0.f, -0.75f, 0.f};
    float averageDistance = 8.f;
    Vec2 DistanceMinMax{7.f, 12.f};
    Vec2 YLimit{-3.f, 25.f};
    Vec2 sensivety{200.f, 200.f};
    int zoomSpeed = 40;
    float zoomDampening = 5.f;
    float idleWait = 1.f;
    float idleSpeed = 200.f;
    Vec2 RoationMinMax{47.f, 10.4f};  // x yaw, y pitch, degrees
    float currentDistance = 0.f;
    float desiredDistance = 0.f;
    Quat currentRotation{1, 0, 0, 0};
    Quat desiredRotation{1, 0, 0, 0};
    Quat rotation{1, 0, 0, 0};
    Vec3 position{0};
    float idleTimer = 0.f;
    float idleSmooth = 0.f;

    // Takes a target (the object tagged "Player", else a "Cam Target" made
    // ahead of the camera) and the camera's own place as the starting one.
    void start(GameObject& camera);
    // One orbit step; `smooth_dt` is the smoothed frame time.
    void rotatearound(GameObject& camera, const OrbitInput& input, float smooth_dt);

private:
    void aim(GameObject& camera, float factor);
};

template <>
struct PlainFields<CamRotation> {
    using C = CamRotation;
    static constexpr auto list = std::make_tuple(
        std::pair{"Enable", &C::Enable}, std::pair{"GetInput", &C::GetInput}, std::pair{"Optimizer", &C::Optimizer},
        std::pair{"Arrange", &C::Arrange}, std::pair{"idleRotation", &C::idleRotation},
        std::pair{"useCurrentLoc", &C::useCurrentLoc}, std::pair{"Frame", &C::Frame},
        std::pair{"targetObject", &C::targetObject}, std::pair{"targetOffset", &C::targetOffset},
        std::pair{"averageDistance", &C::averageDistance}, std::pair{"DistanceMinMax", &C::DistanceMinMax},
        std::pair{"YLimit", &C::YLimit}, std::pair{"sensivety", &C::sensivety}, std::pair{"zoomSpeed", &C::zoomSpeed},
        std::pair{"zoomDampening", &C::zoomDampening}, std::pair{"idleWait", &C::idleWait},
        std::pair{"idleSpeed", &C::idleSpeed}, std::pair{"RoationMinMax", &C::RoationMinMax});
};

}  // namespace velkaro
