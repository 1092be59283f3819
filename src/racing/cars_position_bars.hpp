// Shows one standings bar per car of the race: the player's and one per
// computer car.
#pragma once
#include <vector>

#include "platform/component.hpp"
#include "platform/handle.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class carsPositionBars final : public Component {
public:
    std::vector<Ref<GameObject>> position_Bars;  // the player's first
    Ref<GameObject> game_Starter;

    void on_start() override { Enable_Bars(); }
    void Enable_Bars();

    static void describe(Description<carsPositionBars>& d) {
        d.field("position_Bars", &carsPositionBars::position_Bars)
            .field("game_Starter", &carsPositionBars::game_Starter);
        d.operation("Enable_Bars", &carsPositionBars::Enable_Bars);
    }
};

}  // namespace velkaro
