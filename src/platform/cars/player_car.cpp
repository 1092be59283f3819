/*
 * Puts each car to the installed hook; without a hook every answer is no and the search gives
 * null.
 */
#include "platform/cars/player_car.hpp"

#include "platform/engine.hpp"

namespace velkaro {

bool is_player_car(const GameObject& car) { return player_car_hook && player_car_hook(car); }

GameObject* find_player_car() {
    GameObject* found = nullptr;
    for (GameObject* car : engine().find_all_with_tag("car"))
        if (is_player_car(*car)) found = car;
    return found;
}

}  // namespace velkaro
