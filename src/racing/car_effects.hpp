// What a player sees of speed on a car. Every car sheds sparks where it
// scrapes a barrier or a wall and throws a plume of dust on sand and snow;
// the player's car also burns a flame from its exhausts and widens the view
// while the nitro burns, lays skid marks and tyre smoke while the tail
// slides, and knocks the view on a hard hit. The marks come from a fixed
// pool of their own, the rest from the scene's effect particles, so a long
// drift costs no more than a short one.
#pragma once
#include <array>
#include <vector>

#include "hud/effect_particles.hpp"
#include "platform/cars/car_sounds.hpp"
#include "platform/component.hpp"
#include "platform/game_object.hpp"
#include "platform/handle.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class VehicleController;

class car_effects final : public Component {
public:
    float boost_field_of_view = 12.f;  // degrees added to the view at full boost
    float view_ease = 4.f;             // how fast the view widens and narrows, per second
    float slide_threshold = 0.35f;     // the car's skid (0..1) from which it marks the road
    float mark_every = 0.07f;          // seconds between two strips of a wheel
    int marks_kept = 240;
    float scrape_from_kmh = 20.f;   // slower, a rub on a wall throws no sparks
    float car_hit_from_kmh = 15.f;  // the two cars' difference of speed from which a touch sparks
    float dust_from_kmh = 15.f;
    float shake_from_hit = 3.f;   // metres a second of sudden change that knock the view
    float effects_range = 120.f;  // metres from the view: further off, a car throws nothing

    // Counted since the start, for tests and the console.
    int sparks_thrown = 0;
    int car_sparks_thrown = 0;  // of those, off other cars
    int dust_thrown = 0;

    void on_start() override;
    void on_update() override;
    void on_disable() override;

    // Whether the car is laying marks now (for tests and pictures).
    bool sliding() const { return sliding_; }
    bool flame_lit() const;

    static void describe(Description<car_effects>& d);

private:
    void build_player_pieces();
    void lay_marks();
    void burn(bool on);
    void widen_view(bool on);
    void throw_sparks(VehicleController& controller);
    int shower(const Vec3& point, const Vec3& normal, const Vec3& velocity, int count);
    void throw_dust(VehicleController& controller);
    void feel_hits(const VehicleController& controller);
    bool in_view_range() const;
    Vec3 rear_wheel(int wheel);

    Ref<effect_particles> particles_;
    bool player_ = false;
    std::vector<Ref<GameObject>> marks_;
    std::array<Ref<GameObject>, 2> flames_;
    std::array<Vec3, 2> last_mark_{};  // where each rear wheel's trail ends
    size_t next_mark_ = 0;
    float since_mark_ = 0.f, since_spark_ = 0.f, since_dust_ = 0.f, since_ember_ = 0.f, since_ground_ = 1.f;
    Ground ground_ = Ground::tarmac;
    float base_field_of_view_ = -1.f;
    float wheel_radius_ = 0.3f;
    int hits_heard_ = 0;
    bool sliding_ = false;
    bool dust_from_left_ = false;
};

}  // namespace velkaro
