/*
 * Fills one garage bar: the stat's name picks a figure, read at the vehicle's stored upgrade
 * levels and scaled to a share from 0 to 1.
 */
#include "frontend/car_stat_bar.hpp"

#include <cmath>

#include "state/selection.hpp"

namespace velkaro {

VELKARO_COMPONENT(car_stat_bar);

void car_stat_bar::describe(Description<car_stat_bar>& d) {
    using B = car_stat_bar;
    d.field("stat", &B::stat)
        .field("weapon_number", &B::weapon_number)
        .field("bar_image", &B::bar_image)
        .field("equipped_image", &B::equipped_image)
        .field("value_text", &B::value_text);
    d.operation("refresh", &B::refresh);
}

std::optional<CarStat> car_stat_bar::stat_named(const std::string& name) {
    if (name == "top_speed") return CarStat::top_speed;
    if (name == "acceleration") return CarStat::acceleration;
    if (name == "grip") return CarStat::grip;
    if (name == "nitro") return CarStat::nitro;
    return std::nullopt;
}

void car_stat_bar::refresh() {
    const std::optional<CarStat> which = stat_named(stat);
    // An unknown name leaves the images and the label as they were.
    if (!which) return;
    const float mine = stored_vehicle_stats(weapon_number).of(*which);
    if (bar_image) bar_image->fill_amount = stat_share(*which, mine);
    if (equipped_image) {
        // Both marks are divided by the same best value, so their lengths compare directly.
        equipped_image->fill_amount = stat_share(*which, stored_vehicle_stats(Selection::vehicle()).of(*which));
    }
    // Rounded to the nearest whole number: 187.6 shows as "188 km/h".
    if (value_text && *which == CarStat::top_speed) value_text->text = std::to_string(int(std::lround(mine))) + " km/h";
}

}  // namespace velkaro
