// Which car the player drives. The game marks it with the flag
// `CarStatus._is_Player_Car`; the vehicle package reads that flag by name
// through reflection, so it works whether or not the game's car status is
// built in (without it no car counts as the player's).
#pragma once

namespace velkaro {

class GameObject;

// The car carries a CarStatus whose `_is_Player_Car` is set.
bool is_player_car(const GameObject& car);
// The last active object tagged "car" that is the player's, or null.
GameObject* find_player_car();

}  // namespace velkaro
