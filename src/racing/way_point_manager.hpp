// The race standings in the scene: listens to every waypoint report, keeps
// the race's standings (racing/race_standings.hpp), ends the race for the
// player after the last lap, tells every car its place and the standings
// list its line, from the grid on, and sets each computer car's speed limit
// by its distance to the player, so the field stays close.
#pragma once
#include <vector>

#include "platform/component.hpp"
#include "platform/handle.hpp"
#include "platform/reflection.hpp"
#include "racing/race_standings.hpp"
#include "scene/vehicle_level_script.hpp"

namespace velkaro {

class WayPointManager final : public Component {
public:
    int position_Shower_Check = 50;
    int total_Cars = 0;
    int total_WayPoints = 0;        // index of the last waypoint of the circuit
    std::vector<int> laps;          // by car_Id
    std::vector<int> carPositions;  // progress by car_Id: Id + laps × total_WayPoints
    std::vector<int> sorted_CarPosition;
    std::vector<Ref<GameObject>> all_Cars;
    Ref<Vehicle_LevelScript> level_Script;
    int iii = 0;  // progress at which the reporting car completes its next lap

    void on_enable() override;
    void on_disable() override;
    void on_start() override;
    void on_destroy() override;
    void on_update() override;

    void UpdateStatus(int wayPoint_Id, GameObject* car);
    void calculateCarPositions();
    void Sort_It();
    void Assign_Positions(int i);
    void Control_AI_Speed();

    // The speed limit of a computer car `lead` waypoints ahead of the player
    // (negative: behind); close races get a fresh random limit.
    static float speed_limit_for(int lead);

    const RaceStandings& standings() const { return standings_; }

    static void describe(Description<WayPointManager>& d);

private:
    bool set_up_race();
    void measure_circuit();
    void copy_standings();
    void unsubscribe();
    int subscription_ = 0;
    RaceStandings standings_;
};

}  // namespace velkaro
