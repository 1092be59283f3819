// Captions: what the voice says, written on screen while it speaks. The game
// tells which clips are voice lines and their words in English; a clip that
// starts playing puts its line up for as long as it lasts (a little longer
// for a short word, so it can be read), in the player's language.
#pragma once
#include <functional>
#include <optional>
#include <string>

namespace velkaro {

// The English words of a voice clip, by the clip's name.
void set_voice_line_words(const std::string& clip, const std::string& english);

// How English words reach the player's language (the game's language files).
void set_caption_translation(std::function<std::string(const std::string&)> translate);

// A clip started playing at `now` (seconds of real time); only voice lines show.
void voice_clip_started(const std::string& clip, float length, double now);

// The caption to show at `now`, translated; nothing when none is up or the
// player switched captions off.
std::optional<std::string> caption_at(double now);

// Takes down whatever caption is up (a new scene).
void clear_caption();

}  // namespace velkaro
