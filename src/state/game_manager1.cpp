/*
 * Registers the two loudness values as statics for reflection.
 */
#include "state/game_manager1.hpp"

#include "state/statics.hpp"

namespace velkaro {

VELKARO_STATIC(GameManager1, sound_volume);
VELKARO_STATIC(GameManager1, music_volume);

}  // namespace velkaro
