// The console's view of where a frame goes: "phases" prints the time of each
// engine phase over the last second and how long the first frame took to
// come; "phases overlay on|off" shows the same over the game.
#pragma once

namespace velkaro {

class Console;

void add_frame_stats_commands(Console& console);

}  // namespace velkaro
