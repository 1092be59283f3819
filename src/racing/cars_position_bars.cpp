#include "racing/cars_position_bars.hpp"

#include <algorithm>

#include "platform/game_object.hpp"
#include "scene/game_starter.hpp"

namespace velkaro {

VELKARO_COMPONENT(carsPositionBars);

void carsPositionBars::Enable_Bars() {
    auto* starter = game_Starter ? game_Starter->get_component<game_starter>() : nullptr;
    if (!starter) return;
    const int last = std::min(starter->AI_CarsInThisRace, int(position_Bars.size()) - 1);
    for (int i = 0; i <= last; ++i)
        if (position_Bars[i]) position_Bars[i]->set_active(true);
}

}  // namespace velkaro
