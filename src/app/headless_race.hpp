// A race with nobody at the window: on a machine with no display the game
// plays the first level race itself, the computer at the player's controls,
// and tells the terminal one line a lap and the result.
#pragma once
#include <ostream>

namespace velkaro {

class Engine;

// Plays the race to its end; 0 when it finished, 1 when it could not.
int play_headless_race(Engine& engine, std::ostream& out);

}  // namespace velkaro
