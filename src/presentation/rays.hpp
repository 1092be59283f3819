// The showroom camera's pick: a tap or click on an object of the right tag
// and layer makes it the orbit's new target.
#pragma once
#include <string>

#include "platform/handle.hpp"
#include "platform/math.hpp"
#include "presentation/cam_rotation.hpp"

namespace velkaro {

class Camera;

class Rays {
public:
    static constexpr float reach = 100.f;

    std::string EventToSend;
    int layer = 8;
    std::string Tag = "Player";
    Ref<GameObject> hitted;
    float refreshrate = 1.f;  // seconds between the forward rays
    everyFrameOptions Frame = everyFrameOptions::FixedUpdate;
    Vec3 ray_origin{0};
    Vec3 ray_direction{0, 0, 1};

    // Whether a hit object may become the target.
    bool accepts(const GameObject& hit) const;
    // Casts through `screen_point` (pixels from the bottom left) of `camera`;
    // an accepted hit other than the current target becomes it, gliding.
    void pick(const Camera& camera, Vec2 screen_point, CamRotation& orbit);
};

template <>
struct PlainFields<Rays> {
    static constexpr auto list = std::make_tuple(
        std::pair{"EventToSend", &Rays::EventToSend}, std::pair{"layer", &Rays::layer}, std::pair{"Tag", &Rays::Tag},
        std::pair{"refreshrate", &Rays::refreshrate}, std::pair{"Frame", &Rays::Frame});
};

// The world ray through a point of the screen, from a perspective camera.
void screen_ray(const Camera& camera, Vec2 screen_point, Vec3& origin, Vec3& direction);

}  // namespace velkaro
