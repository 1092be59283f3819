// The classic tracker of the player's car: it ranks the car against the
// computer cars and shows the rank as a picture on the screen.
#pragma once
#include <memory>
#include <vector>

#include "platform/assets.hpp"
#include "platform/handle.hpp"
#include "platform/reflection.hpp"
#include "racing/race_tracker.hpp"

namespace velkaro {

class Computer_Car_Script;

class player_pos_gui final : public RaceTracker {
public:
    bool showgui = true;
    std::vector<std::shared_ptr<Picture>> PosTextures;  // by raceposition
    int position_x = 0;                                 // screen rectangle in pixels
    int position_y = 0;
    int position_width = 0;
    int position_height = 0;
    std::vector<Ref<Computer_Car_Script>> computercars;
    // Editor list settings; nothing reads them.
    bool ElementsExpand = false;
    int ElementsSize = 0;
    bool computercars_ElementsExpand = false;
    int computercars_ElementsSize = 0;

    // The rank picture for the screen rectangle, or null when nothing shows.
    const Picture* picture_on_screen() const;
    // Shows that picture in its screen rectangle.
    void on_gui() override;

    static void describe(Description<player_pos_gui>& d);

protected:
    std::vector<const RaceTracker*> rivals() const override;
};

}  // namespace velkaro
