// What the combat items do in a race, on the item controller's picker
// object: an air strike blows up beside the car ahead of the player and
// slows it; a grenade is dropped behind the player's car and slows the car
// that drives over it (grenade_mine). Each hit blows up in the world and
// tells the player on the screen.
#pragma once
#include <string>

#include "platform/component.hpp"
#include "platform/math.hpp"
#include "platform/reflection.hpp"
#include "platform/sequence.hpp"

namespace velkaro {

class item_effects final : public Component {
public:
    float slowed_share = 0.35f;  // of its speed a hit car keeps
    float grenade_behind = 5.f;  // metres behind the player's car

    float strike_range = 150.f;  // metres: a rival further off is out of sight

    void Air_Strike();
    // The rival an air strike would hit now: the nearest computer car ahead
    // within range (or, leading, the nearest within range); none is out of sight.
    GameObject* strike_target() const;
    void Grenade();

    static void describe(Description<item_effects>& d);
};

// A ball of `material` that swells to `size` metres at `at` and is gone in `seconds`.
void show_blast(const Vec3& at, const std::string& material, float size, float seconds);
// An item's hit at `at`: a flash, a fireball, flung chunks, sparks and a
// cloud of smoke, the view knocked the harder the nearer it is, and the
// screen's hit cue when the player can see it.
void show_hit(const Vec3& at);
// The car keeps `share` of its speed, as if hit.
void slow_down(GameObject& car, float share);

}  // namespace velkaro
