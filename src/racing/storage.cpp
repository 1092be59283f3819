/*
 * Registers the storage component and exposes its fields by name, with no behaviour of its own.
 * The lap display copies allcomputercars when it starts, so the list has to be filled before then
 * to affect the finishing count.
 */
#include "racing/storage.hpp"

#include "platform/game_object.hpp"
#include "racing/computer_car_script.hpp"
#include "racing/lap_script.hpp"
#include "racing/player_pos_gui.hpp"

namespace velkaro {

VELKARO_COMPONENT(storage);

void storage::describe(Description<storage>& d) {
    using S = storage;
    d.field("allcomputercars", &S::allcomputercars)
        .field("part", &S::part)
        .field("nexttouse", &S::nexttouse)
        .field("halfheight", &S::halfheight)
        .field("playercar", &S::playercar)
        .field("playercarscript", &S::playercarscript)
        .field("enemycar", &S::enemycar)
        .field("enemycarscript", &S::enemycarscript)
        .field("lapsystemobject", &S::lapsystemobject)
        .field("lapscript", &S::lapscript)
        .field("menucamefrom", &S::menucamefrom);
}

}  // namespace velkaro
