/*
 * Copies the finish flag and the finishing count from the lap display every frame; while no
 * display is set, the last values stay.
 */
#include "racing/general_end_of_race.hpp"

#include "platform/game_object.hpp"
#include "racing/lap_script.hpp"

namespace velkaro {

VELKARO_COMPONENT(GeneralEndOfRace);

void GeneralEndOfRace::describe(Description<GeneralEndOfRace>& d) {
    using G = GeneralEndOfRace;
    d.field("lapScript", &G::lapScript)
        .field("hasFinished", &G::hasFinished)
        .field("hasFadedGUIIn", &G::hasFadedGUIIn)
        .field("positionFinished", &G::positionFinished);
}

void GeneralEndOfRace::on_update() {
    const lap_script* lap = lapScript.get();
    if (!lap) return;
    hasFinished = lap->hasfinished;
    positionFinished = lap->positionfinished;
    // Once set this stays set, whereas hasFinished follows the display's flag both ways.
    if (hasFinished) hasFadedGUIIn = true;
}

}  // namespace velkaro
