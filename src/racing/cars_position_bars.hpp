// Shows one standings bar per car of the race: the player's and one per
// computer car. The player's row wears a mark besides its colour (a white
// frame and a car sign), wherever the player stands.
#pragma once
#include <vector>

#include "platform/component.hpp"
#include "platform/handle.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class carsPositionBars final : public Component {
public:
    std::vector<Ref<GameObject>> position_Bars;  // the player's first
    std::vector<Ref<GameObject>> player_Marks;   // one a bar: shown on the player's row
    Ref<GameObject> game_Starter;

    void on_start() override { Enable_Bars(); }
    void on_late_update() override;
    void Enable_Bars();

    static void describe(Description<carsPositionBars>& d) {
        d.field("position_Bars", &carsPositionBars::position_Bars)
            .field("player_Marks", &carsPositionBars::player_Marks)
            .field("game_Starter", &carsPositionBars::game_Starter);
        d.operation("Enable_Bars", &carsPositionBars::Enable_Bars);
    }
};

}  // namespace velkaro
