/*
 * Registers the component and answers the broadcast with an empty body.
 */
#include "scene/general_end_of_race_listener.hpp"

namespace velkaro {

VELKARO_COMPONENT(GeneralEndOfRaceListener);

void GeneralEndOfRaceListener::RaceFinished(int /*positionFinished*/) {}

}  // namespace velkaro
