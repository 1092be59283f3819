/*
 * Rotates through a list of panels with one static index: enabling shows the current panel and
 * advances, starting goes back to the first.
 */
#include "ads/more_games.hpp"

#include "state/statics.hpp"

namespace velkaro {

VELKARO_COMPONENT(more_games);

int more_games::counter = 0;
VELKARO_STATIC(more_games, counter);

void more_games::on_enable() {
    // Checked before showing because lists may differ in length between instances: with three
    // panels a counter of 3 becomes 0.
    if (counter >= int(games_panels.size())) counter = 0;
    show_only(games_panels, counter);
    ++counter;
}

void more_games::on_start() {
    counter = 0;
    show_only(games_panels, 0);
    // Panel 0 is already on screen, so the next enable must show panel 1.
    counter = 1;
}

void more_games::disbable_all_games_panels() { hide_every(games_panels); }

}  // namespace velkaro
