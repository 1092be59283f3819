/*
 * Turns the level being played into a driving pace and gives it once, at start, to the computer
 * driver on the same object; a car without one is left alone.
 */
#include "racing/computer_car_pace.hpp"

#include <algorithm>

#include "platform/cars/ai_driver_component.hpp"
#include "platform/game_object.hpp"
#include "state/selection.hpp"

namespace velkaro {

VELKARO_COMPONENT(computer_car_pace);

void computer_car_pace::describe(Description<computer_car_pace>& d) {
    using P = computer_car_pace;
    d.field("first_level_pace", &P::first_level_pace)
        .field("last_level_pace", &P::last_level_pace)
        .field("last_level", &P::last_level);
}

float computer_car_pace::pace_on(int level) const {
    // Keeps the division below from dividing by zero.
    if (last_level <= 1) return last_level_pace;
    // With the default fields, level 10 lies 9/19 along, a pace of about 0.895.
    const float along = std::clamp(float(std::max(level, 1) - 1) / float(last_level - 1), 0.f, 1.f);
    return first_level_pace + (last_level_pace - first_level_pace) * along;
}

void computer_car_pace::on_start() {
    if (auto* driver = object().get_component<AiDriverComponent>()) driver->pace = pace_on(Selection::level());
}

}  // namespace velkaro
