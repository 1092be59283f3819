// What a gameplay scene's controller and its cars tell the race display
// while a game is played. The in-game interface is the one display; the
// scene's rules hold it through this, so they never need the interface.
#pragma once
#include <string>

#include "platform/component.hpp"

namespace velkaro {

class RaceDisplay : public Component {
public:
    // The scene controller is setting the scene up; play has not begun.
    virtual void set_up_by_scene_controller() = 0;
    // Shows the free-driving widgets.
    virtual void enable_para_objs() = 0;
    // The cars are released: the race clock starts.
    virtual void race_started() = 0;
    virtual void Set_Position_In_Victory(int pos) = 0;
    // Writes a driver's name on the standings line of `place`; a place
    // without a line is skipped.
    virtual void show_standing_name(int place, const std::string& name) = 0;
    virtual void show_wrong_way(bool wrong_way) = 0;
    virtual void Make_NOS_Interactable() = 0;
    virtual void Open_Car_Selection_Panel() = 0;
};

}  // namespace velkaro
