// One bar of a vehicle's plate in the garage: what the vehicle does in one
// stat (top speed, acceleration, grip, nitro) with its bought upgrades,
// beside a thin mark of the equipped vehicle's, so a player picks a car by
// what it does. It reads the store every frame it shows, so a purchase or an
// upgrade is on the bar at once.
#pragma once
#include <optional>
#include <string>

#include "frontend/car_stats.hpp"
#include "platform/component.hpp"
#include "platform/game_object.hpp"
#include "platform/handle.hpp"
#include "platform/reflection.hpp"
#include "platform/ui.hpp"

namespace velkaro {

class car_stat_bar final : public Component {
public:
    std::string stat;           // "top_speed", "acceleration", "grip" or "nitro"
    int weapon_number = 1;      // the vehicle
    Ref<Image> bar_image;       // this vehicle's share
    Ref<Image> equipped_image;  // the equipped vehicle's share
    Ref<TextLabel> value_text;  // top speed in km/h; other stats show no number

    void on_enable() override { refresh(); }
    void on_update() override { refresh(); }
    void refresh();

    static std::optional<CarStat> stat_named(const std::string& name);
    static void describe(Description<car_stat_bar>& d);
};

}  // namespace velkaro
