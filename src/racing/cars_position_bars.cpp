/*
 * Switches on the standings rows a race needs, then moves the player's mark between them every
 * frame. The mark follows the text the rows show and not a place number, so it depends on the
 * labels being filled elsewhere with the same translated name.
 */
#include "racing/cars_position_bars.hpp"

#include <algorithm>
#include <string>

#include "platform/cars/player_car.hpp"
#include "platform/game_object.hpp"
#include "platform/ui.hpp"
#include "presentation/language_changer_manager.hpp"
#include "scene/car_status.hpp"
#include "scene/game_starter.hpp"

namespace velkaro {

VELKARO_COMPONENT(carsPositionBars);

namespace {

// The name a bar shows, or nothing.
std::string shown_name(const GameObject* bar) {
    const GameObject* name = bar ? bar->find_child("Name") : nullptr;
    const auto* label = name ? name->get_component<TextLabel>() : nullptr;
    return label ? label->text : std::string();
}

}  // namespace

void carsPositionBars::Enable_Bars() {
    auto* starter = game_Starter ? game_Starter->get_component<game_starter>() : nullptr;
    if (!starter) return;
    // Row 0 is counted besides the computer cars: 5 of them give rows 0 to 5, but with only 4 bars
    // the last is 3. An empty list gives -1 and the loop does nothing.
    const int last = std::min(starter->AI_CarsInThisRace, int(position_Bars.size()) - 1);
    for (int i = 0; i <= last; ++i)
        if (position_Bars[i]) position_Bars[i]->set_active(true);
}

// The row that shows the player's line ("YOU" in the player's language) is
// the player's, whichever way the race reports places.
void carsPositionBars::on_late_update() {
    const GameObject* car = find_player_car();
    const auto* status = car ? car->get_component<CarStatus>() : nullptr;
    const std::string player = status ? translated(status->name) : std::string();
    for (std::size_t i = 0; i < player_Marks.size(); ++i) {
        GameObject* mark = player_Marks[i].get();
        if (!mark) continue;
        // Without a player's car the name is empty and would equal every row lacking a label, so
        // an empty name matches none.
        const bool players_row =
            !player.empty() && i < position_Bars.size() && shown_name(position_Bars[i].get()) == player;
        if (mark->active_self() != players_row) mark->set_active(players_row);
    }
}

}  // namespace velkaro
