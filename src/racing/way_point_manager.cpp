/*
 * Keeps the live order of the race: waypoint events update laps and progress, the cars are put in
 * order, each is told its place, and the computer cars get new top speeds according to their
 * distance from the player. RaceStandings does the counting, while laps and carPositions are
 * public copies that are read back with adopt before use and written with copy_standings
 * afterwards. Set-up runs once, from the frame update or from the first waypoint event, whichever
 * comes first.
 */
#include "racing/way_point_manager.hpp"

#include <utility>

#include "hud/in_game_gui.hpp"
#include "platform/cars/ai_driver_component.hpp"
#include "platform/engine.hpp"
#include "scene/car_status.hpp"
#include "scene/game_starter.hpp"
#include "scene/vehicle_env_script.hpp"
#include "scene/way_point.hpp"
#include "state/tags.hpp"

namespace velkaro {

VELKARO_COMPONENT(WayPointManager);

void WayPointManager::describe(Description<WayPointManager>& d) {
    using W = WayPointManager;
    d.field("position_Shower_Check", &W::position_Shower_Check)
        .field("total_Cars", &W::total_Cars)
        .field("total_WayPoints", &W::total_WayPoints)
        .field("laps", &W::laps)
        .field("carPositions", &W::carPositions)
        .field("sorted_CarPosition", &W::sorted_CarPosition)
        .field("all_Cars", &W::all_Cars)
        .field("level_Script", &W::level_Script)
        .field("iii", &W::iii);
    d.operation("calculateCarPositions", &W::calculateCarPositions)
        .operation("Sort_It", &W::Sort_It)
        .operation("Assign_Positions", &W::Assign_Positions)
        .operation("Control_AI_Speed", &W::Control_AI_Speed);
}

namespace {

CarStatus* status_of(const Ref<GameObject>& car) { return car ? car->get_component<CarStatus>() : nullptr; }

}  // namespace

void WayPointManager::on_enable() {
    // Enabling twice must not leave two subscriptions, or one waypoint would be handled twice.
    unsubscribe();
    // The callback holds a plain pointer to this object, so the subscription has to end before the
    // object does.
    subscription_ = WayPoint::add_onStatusChange([this](int id, GameObject* car) { UpdateStatus(id, car); });
}

void WayPointManager::on_disable() { unsubscribe(); }

void WayPointManager::on_destroy() { unsubscribe(); }

void WayPointManager::unsubscribe() {
    if (subscription_ == 0) return;
    WayPoint::remove_onStatusChange(subscription_);
    subscription_ = 0;
}

void WayPointManager::on_start() { measure_circuit(); }

// Read again for every race: the city's races run on circuits of different lengths.
void WayPointManager::measure_circuit() {
    GameObject* env = find_with_tag(tags::env);
    auto* circuit = env ? env->get_component<Vehicle_ENV_Script>() : nullptr;
    // Waypoints count from 0, so 12 of them give 11, the last number. Without a circuit the old
    // value stays.
    if (circuit) total_WayPoints = int(circuit->wayPoints.size()) - 1;
}

// The standings are set up once the grid stands (a computer car is there,
// or the race has begun), so every line shows its driver before the first waypoint.
void WayPointManager::on_update() {
    // level_Script doubles as the mark that set-up is done, which also ends the search for cars in
    // every frame.
    if (level_Script) return;
    const Vehicle_LevelScript* record = Vehicle_LevelScript::of_current_level();
    if (!record) return;
    bool grid_stands = game_starter::is_Race_Begin;
    for (GameObject* car : engine().find_all_with_tag(tags::car))
        if (const CarStatus* status = car->get_component<CarStatus>(); status && status->_is_AI_Car) grid_stands = true;
    if (grid_stands && set_up_race()) calculateCarPositions();
}

bool WayPointManager::set_up_race() {
    if (level_Script) return true;
    Vehicle_LevelScript* record = Vehicle_LevelScript::of_current_level();
    if (!record) return false;
    level_Script = record;
    measure_circuit();
    // The level's computer cars plus the player, who is car 0.
    total_Cars = int(record->How_Many_AICars.size()) + 1;
    standings_.start(total_Cars, total_WayPoints);
    copy_standings();
    all_Cars.clear();
    // Collected once, so a car must be tagged by now to be shown a place or given a speed limit.
    for (GameObject* car : engine().find_all_with_tag(tags::car)) all_Cars.push_back(car);
    return true;
}

void WayPointManager::copy_standings() {
    laps = standings_.all_laps();
    carPositions = standings_.all_progress();
}

void WayPointManager::UpdateStatus(int wayPoint_Id, GameObject* car) {
    if (!set_up_race()) return;  // no race running
    CarStatus* status = car ? car->get_component<CarStatus>() : nullptr;
    if (!status) return;
    const int id = status->car_Id;
    // Takes in laps and progress written from outside first; otherwise the copy back below would
    // overwrite them.
    standings_.adopt(laps, carPositions);
    if (!standings_.counts(id)) return;  // a car the level does not count

    // The progress at which the car's current lap ends, taken before pass can raise its laps: with
    // 11 and one lap done, 22.
    iii = total_WayPoints * (standings_.laps(id) + 1);
    if (standings_.pass(id, wayPoint_Id)) {
        // Needed before the display call, which reads the player's laps from the public copy
        // whichever car completed the lap.
        copy_standings();
        GameObject* gui_object = find_with_tag(tags::ingamegui);
        if (auto* gui = gui_object ? gui_object->get_component<InGameGUI>() : nullptr) gui->Update_Laps(laps[0]);
        // laps[0] keeps its final value after the player's finish, so the second test stops a
        // computer car's later lap from getting this far.
        if (laps[0] == level_Script->how_Many_Laps && status->_is_Player_Car) status->End_Game();
    }
    copy_standings();
    calculateCarPositions();
    Control_AI_Speed();
}

void WayPointManager::calculateCarPositions() {
    standings_.adopt(laps, carPositions);
    sorted_CarPosition = standings_.sorted_progress();
    Sort_It();
}

void WayPointManager::Sort_It() {
    for (int i = 0; i < standings_.cars(); ++i) Assign_Positions(i);
}

// Place i goes to the one car that holds it, so every line names a different driver.
void WayPointManager::Assign_Positions(int i) {
    if (i < 0 || i >= standings_.cars()) return;
    // If the order is {2, 0, 1}, i = 0 finds car 2 and the player is shown place 1.
    const int car_id = standings_.order()[static_cast<size_t>(i)];
    for (const Ref<GameObject>& car : all_Cars) {
        CarStatus* status = status_of(car);
        if (!status || status->car_Id != car_id) continue;
        status->Show_YourPosition(i);
        status->Show_ui_YourPosition(i);
    }
}

float WayPointManager::speed_limit_for(int lead) {
    // Positive means ahead of the player. A lead of 40 passes the next test too, so this one must
    // come first.
    if (lead >= 35) return 80.f;
    if (lead >= 2) return 140.f;
    if (-lead >= 20) return 350.f;
    // Left for cars from 1 ahead to 19 behind, which get a varying limit.
    return float(engine().random().range(150, 300));
}

void WayPointManager::Control_AI_Speed() {
    // Car 0 is the player and is never limited. The limits are set again after each counted
    // waypoint, so a car in the random band keeps changing speed.
    for (int i = 1; i < int(carPositions.size()); ++i) {
        const float limit = speed_limit_for(carPositions[size_t(i)] - carPositions[0]);
        for (const Ref<GameObject>& car : all_Cars) {
            CarStatus* status = status_of(car);
            if (!status || status->car_Id != i) continue;
            if (auto* driver = car->get_component<AiDriverComponent>()) driver->max_speed = limit;
        }
    }
}

}  // namespace velkaro
