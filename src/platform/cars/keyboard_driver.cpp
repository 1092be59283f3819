/*
 * Steers by adding and removing names in the engine's shared held keys, never touching the car's
 * controller inputs directly. Each update measures the angle from the nose to a point further
 * along the path, turns it into a wanted arrow, and lets pressed_ and held_for_ decide whether to
 * press, keep or release.
 */
#include "platform/cars/keyboard_driver.hpp"

#include <algorithm>
#include <cmath>

#include "platform/cars/circuit_path.hpp"
#include "platform/cars/vehicle_controller.hpp"
#include "platform/engine.hpp"
#include "platform/input.hpp"
#include "platform/vehicle/loop_path.hpp"

namespace velkaro {

namespace {
constexpr float look_ahead_metres = 14.f;
constexpr float look_ahead_seconds = 0.6f;  // a player looks further ahead at speed
}  // namespace

// Defined here, where LoopPath is complete, because the header only declares it and unique_ptr
// needs the full type to delete it.
KeyboardDriver::KeyboardDriver() = default;
KeyboardDriver::~KeyboardDriver() = default;

void KeyboardDriver::describe(Description<KeyboardDriver>& d) {
    using K = KeyboardDriver;
    d.field("tap_seconds", &K::tap_seconds)
        .field("rest_seconds", &K::rest_seconds)
        .field("dead_degrees", &K::dead_degrees)
        .field("hold_degrees", &K::hold_degrees)
        .field("nitro", &K::nitro)
        .field("handbrake_in_turns", &K::handbrake_in_turns);
}

float KeyboardDriver::road_ahead_degrees() {
    // Built on first use; while the points make no usable loop the angle is 0 and the next update
    // tries again.
    if (!path_) {
        std::vector<Vec3> points = circuit_path_points();
        if (!LoopPath::usable(points)) return 0.f;
        path_ = std::make_unique<LoopPath>(std::move(points));
        segment_ = path_->nearest(object().position(), 0, path_->size()).segment;
    }
    // Only the next few segments: a lap's far side may pass close by.
    const LoopPath::Place here = path_->nearest(object().position(), segment_, std::min(6, path_->size()));
    segment_ = here.segment;
    float speed = 0.f;
    if (auto* controller = object().get_component<VehicleController>()) speed = controller->speed_kmh() / 3.6f;
    // At 72 km/h speed is 20 m/s, so the aim lies 14 + 12 = 26 metres along.
    const Vec3 aim = path_->position_at(here.along + look_ahead_metres + speed * look_ahead_seconds);
    const Vec3 to_aim = aim - object().position();
    const float heading = glm::radians(object().euler_angles().y);
    const float wanted = std::atan2(to_aim.x, to_aim.z);
    // Wraps the difference to the shorter way round: wanted -170 against heading 170 gives 20, not
    // -340.
    return glm::degrees(std::remainder(wanted - heading, 2.f * float(M_PI)));
}

void KeyboardDriver::on_update() {
    InputState& input = engine().input();
    input.keys_held.insert("up");
    if (nitro) input.keys_held.insert("shift");
    else input.keys_held.erase("shift");
    if (handbrake_in_turns && pressed_ != 0) input.keys_held.insert("space");
    else input.keys_held.erase("space");
    const float off = road_ahead_degrees();
    const int wanted = std::abs(off) < dead_degrees ? 0 : (off > 0 ? 1 : -1);
    held_for_ += delta_time();
    if (pressed_ != 0) {
        // With the defaults a 10 degree bend is let go after 0.15 s, while 30 degrees keeps the
        // arrow down. A change of side always releases first, then waits out rest_seconds.
        const bool keep = wanted == pressed_ && (std::abs(off) > hold_degrees || held_for_ < tap_seconds);
        if (keep) return;
        release_arrows();
        pressed_ = 0;
        held_for_ = 0.f;
        return;
    }
    if (wanted == 0 || held_for_ < rest_seconds) return;
    input.keys_held.insert(wanted > 0 ? "right" : "left");
    pressed_ = wanted;
    held_for_ = 0.f;
}

void KeyboardDriver::release_arrows() {
    engine().input().keys_held.erase("left");
    engine().input().keys_held.erase("right");
}

void KeyboardDriver::on_disable() {
    release_arrows();
    for (const char* key : {"up", "shift", "space"}) engine().input().keys_held.erase(key);
    pressed_ = 0;
    path_.reset();
}

VELKARO_COMPONENT(KeyboardDriver);

}  // namespace velkaro
