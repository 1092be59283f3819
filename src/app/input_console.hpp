// Console commands that play as a keyboard or gamepad player does: `key`
// and `pad` send the events the window would get and run a frame, `focus`
// answers the path of the control the keys and the pad have focused, and
// `caption` what the captions show of the voice speaking now.
#pragma once

namespace velkaro {

class Console;

void add_input_commands(Console& console);

}  // namespace velkaro
