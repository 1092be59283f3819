// The vehicle package's chase camera: on the main camera's object, it follows
// a car from behind and above, easing towards its place and looking a little
// ahead of the car. The game finds it by the tag "vehicle_camera" and calls
// reset_camera after moving the car, so the view does not sweep across the
// world to the car's new place.
#pragma once

#include "platform/component.hpp"
#include "platform/math.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class ChaseCamera final : public Component {
public:
    // The car followed; when unset, the car the game marks as the player's.
    Ref<GameObject> target;
    float distance = 7.f;     // metres behind the car, along the ground
    float height = 2.8f;      // metres above the car
    float look_ahead = 4.f;   // the camera aims this far in front of the car...
    float look_height = 1.f;  // ...and this high above it
    float damping = 5.f;      // how quickly it closes on its place, per second

    // Puts the camera at once where it belongs behind the car.
    void reset_camera();
    // A knock of the view, 0..1 of the hardest, that dies away in a moment.
    // A player who asked for reduced motion keeps a still view.
    void shake(float strength);
    float shaking() const { return shake_; }

    void on_start() override;
    void on_late_update() override;

    static void describe(Description<ChaseCamera>& d) {
        d.field("target", &ChaseCamera::target)
            .field("distance", &ChaseCamera::distance)
            .field("height", &ChaseCamera::height)
            .field("look_ahead", &ChaseCamera::look_ahead)
            .field("look_height", &ChaseCamera::look_height)
            .field("damping", &ChaseCamera::damping);
        d.operation("reset_camera", &ChaseCamera::reset_camera);
    }

private:
    GameObject* followed();
    // Where the camera belongs behind `car`, and the point it looks at.
    Vec3 place_behind(const GameObject& car) const;
    Vec3 aim_point(const GameObject& car) const;
    void look_at(const Vec3& point);

    Ref<GameObject> found_;
    float shake_ = 0.f;
    float shake_clock_ = 0.f;
};

}  // namespace velkaro
