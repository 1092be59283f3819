#include "audio/play_fx.hpp"

namespace velkaro {

VELKARO_COMPONENT(PlayFX);

}  // namespace velkaro
