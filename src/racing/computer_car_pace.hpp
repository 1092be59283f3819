// How hard a computer car is driven, from its own data: gently on the first
// levels, so a new player can win them, and flat out by the last. The pace
// of the level being played is set on the car's computer driver when the
// car comes into the race.
#pragma once
#include "platform/component.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class computer_car_pace final : public Component {
public:
    float first_level_pace = 0.8f;  // share of its best speed on level 1
    float last_level_pace = 1.f;    // ... on last_level and beyond
    int last_level = 20;

    void on_start() override;

    // The pace on `level` (levels below 1 count as 1).
    float pace_on(int level) const;

    static void describe(Description<computer_car_pace>& d);
};

}  // namespace velkaro
