// Puts a car that has left the game back on the road, as racing games do, on
// every car of the player's and the computer's. A car that has fallen off
// the world, flies for longer than any jump, lies on its side or roof, or
// stands out beyond the road's barriers for a few seconds is put back at its
// last good place (upright on its wheels, on the road), facing the way of the
// route, standing still. Off a circuit (the city's free driving) every place
// on its wheels counts as on the road, and the car faces the way it drove.
#pragma once
#include <array>
#include <optional>

#include "platform/component.hpp"
#include "platform/handle.hpp"
#include "platform/math.hpp"
#include "platform/reflection.hpp"
#include "platform/vehicle/loop_path.hpp"

namespace velkaro {

class VehicleController;

class car_recovery final : public Component {
public:
    float recover_after_seconds = 3.f;  // how long a car may be out of the game
    float road_half_metres = 8.f;       // from the route's line: on the road, a place to come back to
    float off_road_metres = 16.f;       // from the route's line: past the barriers
    float fallen_metres = 12.f;         // below the last good place: off the world at once

    int recoveries() const { return recoveries_; }

    void on_fixed_update() override;

    static void describe(Description<car_recovery>& d);

private:
    struct Place {
        Vec3 position{0.f};
        float heading = 0.f;  // degrees, 0 along +z
    };
    // Good places are kept twice a second; a car is put back a little before
    // the last one, so that it does not stand at the very edge it left by.
    static constexpr float keep_every_seconds = 0.5f;
    static constexpr int kept_places = 6;
    static constexpr int places_back = 2;

    // How far from the route's line, on the ground (0 without a route).
    float distance_from_route(const Vec3& position) const;
    void find_route();
    void keep(const Place& place);
    void recover(VehicleController& controller);

    std::optional<LoopPath> route_;
    Ref<GameObject> route_holder_;
    std::array<Place, kept_places> places_{};
    int places_kept_ = 0;  // how many of places_ hold a place, newest at (next_ - 1)
    int next_ = 0;
    float keep_timer_ = 0.f;
    float route_offset_ = 0.f;  // as last read
    float out_seconds_ = 0.f;
    int recoveries_ = 0;
};

}  // namespace velkaro
