/*
 * Lays out a track when it starts, following the record of the current level. on_start fetches
 * that record first, and its level type decides the rest: a stunt level gets only its finish
 * object, while other types get numbered waypoints and nitro pickups, with a finish added for race
 * and lap levels. The level copy must therefore be in the scene before this component starts.
 */
#include "scene/vehicle_env_script.hpp"

#include "platform/game_object.hpp"
#include "scene/template_placement.hpp"
#include "scene/way_point.hpp"

namespace velkaro {

VELKARO_COMPONENT(Vehicle_ENV_Script);

void Vehicle_ENV_Script::describe(Description<Vehicle_ENV_Script>& d) {
    using E = Vehicle_ENV_Script;
    d.field("wayPoints", &E::wayPoints)
        .field("NosPoints", &E::NosPoints)
        .field("End_Point_Laps", &E::End_Point_Laps)
        .field("NOS_Obj", &E::NOS_Obj)
        .field("game_EndPoint_Num", &E::game_EndPoint_Num)
        .field("End_Point", &E::End_Point)
        .field("Level_Script", &E::Level_Script);
    d.operation("AssignIdsToPoints", &E::AssignIdsToPoints).operation("Instantiate_NOS_Objs", &E::Instantiate_NOS_Objs);
}

void Vehicle_ENV_Script::on_start() {
    Level_Script = Vehicle_LevelScript::of_current_level();
    Vehicle_LevelScript* level = Level_Script.get();
    if (!level) return;  // no race copy yet: nothing to lay out

    if (level->Level_Type == LevelType::Stunt) {
        if (GameObject* win = level->Level_Win_Position.get()) instantiate_at(End_Point, *win);
        return;
    }
    AssignIdsToPoints();
    Instantiate_NOS_Objs();
    game_EndPoint_Num = level->winning_WayPoint_Num;
    // The index comes from level data, so it is checked against the list: with 12 waypoints, 0 to
    // 11 can place a finish, while -1 or 12 places none.
    if (level->Level_Type == LevelType::Race && game_EndPoint_Num >= 0 && game_EndPoint_Num < int(wayPoints.size()))
        if (GameObject* finish = wayPoints[game_EndPoint_Num].get()) instantiate_at(End_Point, *finish);
    // The lap line stands at the last waypoint, not at entry 0: with 12 entries that is
    // wayPoints[11].
    if (level->Level_Type == LevelType::Lap && !wayPoints.empty())
        if (GameObject* last = wayPoints.back().get()) instantiate_at(End_Point_Laps, *last);
}

void Vehicle_ENV_Script::AssignIdsToPoints() { WayPoint::number_in_order(wayPoints); }

void Vehicle_ENV_Script::Instantiate_NOS_Objs() {
    for (const Ref<GameObject>& point : NosPoints)
        if (GameObject* p = point.get()) instantiate_at(NOS_Obj, *p);
}

}  // namespace velkaro
