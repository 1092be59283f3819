// On the player's car (the child tagged "Player"): a medical kit repairs the
// car, standing it back on its wheels if it lies on its side or roof and
// filling its nitro, with a green glow round it.
#pragma once
#include "platform/component.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class car_repair final : public Component {
public:
    void use_medic_kit();

    static void describe(Description<car_repair>& d) { d.operation("use_medic_kit", &car_repair::use_medic_kit); }
};

}  // namespace velkaro
