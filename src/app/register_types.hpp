// Puts every component type of the game into the type registry: what the
// game, its benchmarks and any program that loads the game's own scenes call
// before the first scene.
#pragma once

namespace velkaro {

void register_game_types();

}  // namespace velkaro
