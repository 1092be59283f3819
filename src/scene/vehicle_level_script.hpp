// The level record on the root of a level template: what kind of level it
// is, where the cars stand on the grid, which environment it races in and
// how many laps it takes.
#pragma once
#include <vector>

#include "platform/component.hpp"
#include "platform/handle.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

enum class LevelType { Lap, Drag, Race, CheckPoints, Stunt, Parking, Career, Taxi };

class Vehicle_LevelScript final : public Component {
public:
    LevelType Level_Type = LevelType::Lap;
    Ref<GameObject> player_start_pos;
    int env_Num = 0;
    int AI_Start_Position = 0;         // waypoint every computer driver starts at
    std::vector<int> How_Many_AICars;  // indices into game_starter.AI_Cars, grid order
    std::vector<Ref<GameObject>> AI_Cars_Positions;
    int winning_WayPoint_Num = 0;
    int how_Many_Laps = 0;
    Ref<GameObject> Level_Win_Position;
    Ref<GameObject> Passenger_Spawn_Pos;

    // The record of the level copy of the current race (tag "Car_Level"), if any.
    static Vehicle_LevelScript* of_current_level();

    static void describe(Description<Vehicle_LevelScript>& d);
};

}  // namespace velkaro

VELKARO_ENUM(velkaro::LevelType, "Lap", "Drag", "Race", "CheckPoints", "Stunt", "Parking", "Career", "Taxi")
