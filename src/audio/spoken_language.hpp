// The voice lines in the player's language: beside each English line NAME,
// data/audio may hold NAME.es, NAME.fr, NAME.de or NAME.ar, spoken in that
// language. A line with none is heard in English.
#pragma once
#include <memory>
#include <string>

#include "platform/assets.hpp"

namespace velkaro {

// The code ("es" ...) of a language number of the language files; "" for English.
std::string spoken_language_code(int language_number);

// The line as the player's chosen language speaks it, else the line itself.
std::shared_ptr<AudioClip> in_players_language(const std::shared_ptr<AudioClip>& line);

}  // namespace velkaro
