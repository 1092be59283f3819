// Which car the player drives. The game marks it (its car status) and
// installs the hook that answers for the mark; without the game no car
// counts as the player's.
#pragma once

namespace velkaro {

class GameObject;

using PlayerCarHook = bool (*)(const GameObject& car);
// A plain pointer, so that it reads as unset until the game's static
// initialisers install it.
inline PlayerCarHook player_car_hook = nullptr;

// The game marks the car as the player's.
bool is_player_car(const GameObject& car);
// The last active object tagged "car" that is the player's, or null.
GameObject* find_player_car();

}  // namespace velkaro
