// The game's entry: reads the command line and runs the windowed game, the
// headless console, a script, autoplay or the race benchmark.
#pragma once

namespace velkaro {

int run_game(int argc, char** argv);

}  // namespace velkaro
