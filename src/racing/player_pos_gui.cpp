/*
 * Lists the computer cars for the shared tracker to rank the player against, and draws the picture
 * for the resulting rank. picture_on_screen alone decides whether anything shows, and on_gui draws
 * only when it returns a picture. The rank counts the cars ahead, so picture 0 belongs to the
 * leader.
 */
#include "racing/player_pos_gui.hpp"

#include "platform/immediate_gui.hpp"

#include "platform/game_object.hpp"
#include "racing/computer_car_script.hpp"

namespace velkaro {

VELKARO_COMPONENT(player_pos_gui);

void player_pos_gui::describe(Description<player_pos_gui>& d) {
    using P = player_pos_gui;
    d.inherit<RaceTracker>();
    d.field("showgui", &P::showgui)
        .field("PosTextures", &P::PosTextures)
        .field("position_x", &P::position_x)
        .field("position_y", &P::position_y)
        .field("position_width", &P::position_width)
        .field("position_height", &P::position_height)
        .field("computercars", &P::computercars)
        .field("ElementsExpand", &P::ElementsExpand)
        .field("ElementsSize", &P::ElementsSize)
        .field("computercars_ElementsExpand", &P::computercars_ElementsExpand)
        .field("computercars_ElementsSize", &P::computercars_ElementsSize);
}

std::vector<const RaceTracker*> player_pos_gui::rivals() const {
    std::vector<const RaceTracker*> others;
    for (const Ref<Computer_Car_Script>& car : computercars) others.push_back(car.get());
    return others;
}

void player_pos_gui::on_gui() {
    // This also guards the index below: a picture comes back only when raceposition lies inside
    // PosTextures.
    if (!picture_on_screen()) return;
    gui::draw_picture({float(position_x), float(position_y), float(position_width), float(position_height)},
                      PosTextures[raceposition]);
}

const Picture* player_pos_gui::picture_on_screen() const {
    // With four pictures, ranks 0 to 3 can show and rank 4 draws nothing.
    if (!showgui || raceposition < 0 || raceposition >= int(PosTextures.size())) return nullptr;
    return PosTextures[raceposition].get();
}

}  // namespace velkaro
