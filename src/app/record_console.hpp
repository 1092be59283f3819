// The console's `record FILE SECONDS`: the next SECONDS of what the player
// hears (music, effects, voices, as the sound output mixes them) go to a
// stereo WAV file, so a race can be listened to without a sound card.
#pragma once

namespace velkaro {

class Console;
class OpenAlOutput;

// `sound` may be null (no sound output): the command then says so.
void add_record_command(Console& console, OpenAlOutput* sound);

}  // namespace velkaro
