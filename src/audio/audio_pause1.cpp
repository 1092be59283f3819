#include "audio/audio_pause1.hpp"

namespace velkaro {

VELKARO_COMPONENT(AudioPause1);

}  // namespace velkaro
