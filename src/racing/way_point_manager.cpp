#include "racing/way_point_manager.hpp"

#include <utility>

#include "hud/in_game_gui.hpp"
#include "platform/cars/ai_driver_component.hpp"
#include "platform/engine.hpp"
#include "scene/car_status.hpp"
#include "scene/vehicle_env_script.hpp"
#include "scene/way_point.hpp"

namespace velkaro {

VELKARO_COMPONENT(WayPointManager)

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
    unsubscribe();
    subscription_ = WayPoint::add_onStatusChange([this](int id, GameObject* car) { UpdateStatus(id, car); });
}

void WayPointManager::on_disable() { unsubscribe(); }

void WayPointManager::on_destroy() { unsubscribe(); }

void WayPointManager::unsubscribe() {
    if (subscription_ == 0) return;
    WayPoint::remove_onStatusChange(subscription_);
    subscription_ = 0;
}

void WayPointManager::on_start() {
    GameObject* env = find_with_tag("env");
    auto* circuit = env ? env->get_component<Vehicle_ENV_Script>() : nullptr;
    if (circuit) total_WayPoints = int(circuit->wayPoints.size()) - 1;
}

bool WayPointManager::set_up_race() {
    if (level_Script) return true;
    Vehicle_LevelScript* record = Vehicle_LevelScript::of_current_level();
    if (!record) return false;
    level_Script = record;
    total_Cars = int(record->How_Many_AICars.size()) + 1;
    carPositions.assign(total_Cars, 0);
    sorted_CarPosition.assign(total_Cars, 0);
    laps.assign(total_Cars, 0);
    all_Cars.clear();
    for (GameObject* car : engine().find_all_with_tag("car")) all_Cars.push_back(car);
    return true;
}

void WayPointManager::UpdateStatus(int wayPoint_Id, GameObject* car) {
    if (!set_up_race()) return;  // no race running
    CarStatus* status = car ? car->get_component<CarStatus>() : nullptr;
    if (!status) return;
    const int id = status->car_Id;
    if (id < 0 || id >= total_Cars) return;  // a car the level does not count

    iii = total_WayPoints * (laps[id] + 1);
    // The previous waypoint this car passed was the circuit's last: a lap is done.
    if (carPositions[id] == iii) {
        laps[id] += 1;
        GameObject* gui_object = find_with_tag("ingamegui");
        if (auto* gui = gui_object ? gui_object->get_component<InGameGUI>() : nullptr) gui->Update_Laps(laps[0]);
        if (laps[0] == level_Script->how_Many_Laps && status->_is_Player_Car) status->End_Game();
    }
    carPositions[id] = wayPoint_Id + laps[id] * total_WayPoints;
    calculateCarPositions();
    Control_AI_Speed();
}

void WayPointManager::calculateCarPositions() {
    sorted_CarPosition = carPositions;
    Sort_It();
}

void WayPointManager::Sort_It() {
    const int count = int(sorted_CarPosition.size());
    for (int i = 0; i < count; ++i) {
        for (int j = i + 1; j < count; ++j)
            if (sorted_CarPosition[i] < sorted_CarPosition[j]) std::swap(sorted_CarPosition[i], sorted_CarPosition[j]);
        Assign_Positions(i);
    }
}

void WayPointManager::Assign_Positions(int i) {
    if (i < 0 || i >= int(sorted_CarPosition.size())) return;
    // Cars level on progress: every place of the group goes to the lowest car_Id.
    for (int j = 0; j < int(carPositions.size()); ++j) {
        if (carPositions[j] != sorted_CarPosition[i]) continue;
        for (const Ref<GameObject>& car : all_Cars) {
            CarStatus* status = status_of(car);
            if (!status || status->car_Id != j) continue;
            status->Show_YourPosition(i);
            status->Show_ui_YourPosition(i);
        }
        return;
    }
}

float WayPointManager::speed_limit_for(int lead) {
    if (lead >= 35) return 80.f;
    if (lead >= 2) return 140.f;
    if (-lead >= 20) return 350.f;
    return float(engine().random().range(150, 300));
}

void WayPointManager::Control_AI_Speed() {
    if (carPositions.empty()) return;
    for (int i = 1; i < int(carPositions.size()); ++i) {
        const float limit = speed_limit_for(carPositions[i] - carPositions[0]);
        for (const Ref<GameObject>& car : all_Cars) {
            CarStatus* status = status_of(car);
            if (!status || status->car_Id != i) continue;
            if (auto* driver = car->get_component<AiDriverComponent>()) driver->max_speed = limit;
        }
    }
}

}  // namespace velkaro
