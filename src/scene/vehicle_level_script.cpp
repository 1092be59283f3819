/*
 * Describes the level record's fields to reflection and finds the current level's record by its
 * tag.
 */
#include "scene/vehicle_level_script.hpp"

#include "platform/engine.hpp"
#include "state/tags.hpp"

namespace velkaro {

VELKARO_COMPONENT(Vehicle_LevelScript);

void Vehicle_LevelScript::describe(Description<Vehicle_LevelScript>& d) {
    using L = Vehicle_LevelScript;
    d.field("Level_Type", &L::Level_Type)
        .field("player_start_pos", &L::player_start_pos)
        .field("env_Num", &L::env_Num)
        .field("AI_Start_Position", &L::AI_Start_Position)
        .field("How_Many_AICars", &L::How_Many_AICars)
        .field("AI_Cars_Positions", &L::AI_Cars_Positions)
        .field("winning_WayPoint_Num", &L::winning_WayPoint_Num)
        .field("how_Many_Laps", &L::how_Many_Laps)
        .field("Level_Win_Position", &L::Level_Win_Position)
        .field("Passenger_Spawn_Pos", &L::Passenger_Spawn_Pos);
}

// Searches again on every call and keeps no pointer, so the answer follows whichever level copy is
// present. The result is null both when no object has the tag and when the tagged object lacks
// this component, so callers must check it.
Vehicle_LevelScript* Vehicle_LevelScript::of_current_level() {
    GameObject* level = find_with_tag(tags::car_level);
    return level ? level->get_component<Vehicle_LevelScript>() : nullptr;
}

}  // namespace velkaro
