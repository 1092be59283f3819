// On the object named "Storage" of a classic race: the computer cars' trackers
// the lap display counts. The other fields are kept for the scenes that set them.
#pragma once
#include <vector>

#include "platform/component.hpp"
#include "platform/handle.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class Computer_Car_Script;
class lap_script;
class player_pos_gui;

class storage final : public Component {
public:
    std::vector<Ref<Computer_Car_Script>> allcomputercars;
    int part = 5;
    int nexttouse = 0;
    float halfheight = 1.f;
    Ref<GameObject> playercar;
    Ref<player_pos_gui> playercarscript;
    Ref<GameObject> enemycar;
    Ref<Computer_Car_Script> enemycarscript;
    Ref<GameObject> lapsystemobject;
    Ref<lap_script> lapscript;
    int menucamefrom = 0;

    static void describe(Description<storage>& d);
};

}  // namespace velkaro
