#include "platform/cars/player_car.hpp"

#include "platform/engine.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

bool is_player_car(const GameObject& car) {
    for (const auto& c : car.components()) {
        if (c->type().name != "CarStatus") continue;
        if (const FieldInfo* flag = c->type().find_field("_is_Player_Car"); flag && flag->get(*c).as_bool())
            return true;
    }
    return false;
}

GameObject* find_player_car() {
    GameObject* found = nullptr;
    for (GameObject* car : engine().find_all_with_tag("car"))
        if (is_player_car(*car)) found = car;
    return found;
}

}  // namespace velkaro
