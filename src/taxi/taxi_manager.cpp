#include "taxi/taxi_manager.hpp"

#include "hud/in_game_gui.hpp"
#include "platform/animator.hpp"
#include "platform/engine.hpp"
#include "platform/log.hpp"
#include "platform/store/prefs.hpp"
#include "presentation/fade_manager.hpp"
#include "scene/game_manager.hpp"
#include "scene/game_starter.hpp"
#include "scene/level_point_script.hpp"
#include "scene/template_placement.hpp"
#include "state/pref_keys.hpp"
#include "state/statics.hpp"

namespace velkaro {

VELKARO_COMPONENT(Taxi_Manager)
VELKARO_STATIC(Taxi_Manager, psngr_picked)

void Taxi_Manager::describe(Description<Taxi_Manager>& d) {
    using T = Taxi_Manager;
    d.field("Passenger_Points", &T::Passenger_Points)
        .field("Destinations", &T::Destinations)
        .field("Passengers", &T::Passengers)
        .field("passenger_Point_Num", &T::passenger_Point_Num)
        .field("passenger_Obj", &T::passenger_Obj)
        .field("rand", &T::rand)
        .field("des_num", &T::des_num)
        .field("game_Starter_script", &T::game_Starter_script)
        .field("gui_script", &T::gui_script)
        .field("game_manager", &T::game_manager);
    d.operation("Enable_Passenger_Point", &T::Enable_Passenger_Point)
        .operation("Show_Destination", &T::Show_Destination)
        .operation("End_Taxi_Game", &T::End_Taxi_Game)
        .operation("Instantiate_Cars", &T::Instantiate_Cars);
}

namespace {

constexpr float kBoardingSeconds = 1.f;
constexpr float kSeatedSeconds = 2.f;
constexpr float kArrivalSeconds = 1.f;
constexpr float kClearingSeconds = 1.f;
constexpr float kWalkOffSeconds = 2.f;

void walk(GameObject* figure) {
    if (auto* animator = figure ? figure->get_component_in_children<Animator>() : nullptr) animator->set_trigger("walk");
}

}  // namespace

void Taxi_Manager::on_create() {
    if (GameObject* gui = find_with_tag("ingamegui")) {
        game_manager = gui->get_component<GameManager>();
        gui_script = gui->get_component<InGameGUI>();
    }
    if (GameObject* starter = find_with_tag("gamestarter")) game_Starter_script = starter->get_component<game_starter>();
    if (!prefs().has_key(pref_keys::levels_unlocked)) prefs().set_int(pref_keys::levels_unlocked, 1);
    Enable_Passenger_Point();
}

void Taxi_Manager::Enable_Passenger_Point() {
    const int points = int(Passenger_Points.size());
    if (points < 2 || Passengers.size() < 2) {
        log_line("taxi needs two passenger points and two passengers at least");
        return;
    }
    int n = GameManager::level_no == 0 ? 1 : GameManager::level_no;
    // Levels beyond the city's points get a random point; [low, high) ints.
    if (n > points - 1 || n < 1) n = engine().random().range(1, points);
    passenger_Point_Num = n;
    if (Passenger_Points[n]) Passenger_Points[n]->set_active(true);
    // The last figure is left out unless it is the only one.
    rand = engine().random().range(1, int(Passengers.size()) - 1);
    passenger_Obj = passenger_at(Passenger_Points[n]);
}

// A copy of this fare's figure standing at the point's passenger position.
GameObject* Taxi_Manager::passenger_at(const Ref<GameObject>& point) {
    const auto* record = point ? point->get_component<Level_PointScript>() : nullptr;
    GameObject* stand = record ? record->passenger_Position.get() : nullptr;
    if (!stand) {
        log_line("no passenger position at " + (point ? point->name() : std::string("a missing point")));
        return nullptr;
    }
    return instantiate_at(Passengers[rand], *stand);
}

void Taxi_Manager::fade_out() const {
    GameObject* holder = find_with_tag("fade_manager");
    if (auto* fader = holder ? holder->get_component<FadeManager>() : nullptr) fader->FadeOut();
}

void Taxi_Manager::Show_Destination(int destinantion_Num) {
    if (game_Starter_script) game_Starter_script->Stop_Car();
    walk(passenger_Obj.get());
    start_sequence("pick_up", pick_up(destinantion_Num));
}

Sequence Taxi_Manager::pick_up(int destination) {
    des_num = destination;
    co_await wait_seconds(kBoardingSeconds);
    if (passenger_Obj) passenger_Obj->set_active(false);
    co_await wait_seconds(kSeatedSeconds);
    fade_out();
    if (game_Starter_script) game_Starter_script->Start_Car();
    psngr_picked = true;
    if (gui_script) {
        gui_script->start_time = float(engine().time().time);
        gui_script->enable_Time();
    }
    for (size_t i = 1; i < Passenger_Points.size(); ++i)
        if (Passenger_Points[i]) Passenger_Points[i]->set_active(false);
    if (destination >= 1 && destination < int(Destinations.size()) && Destinations[destination])
        Destinations[destination]->set_active(true);
}

void Taxi_Manager::End_Taxi_Game() {
    // The car stays frozen until the scene ends.
    if (game_Starter_script) game_Starter_script->Stop_Car();
    start_sequence("drop_off", drop_off());
}

Sequence Taxi_Manager::drop_off() {
    co_await wait_seconds(kArrivalSeconds);
    fade_out();
    co_await wait_seconds(kClearingSeconds);
    if (des_num >= 1 && des_num < int(Destinations.size())) walk(passenger_at(Destinations[des_num]));
    co_await wait_seconds(kWalkOffSeconds);
    if (game_manager) {
        game_manager->is_game_status = true;
        game_manager->call_game_end();
    }
}

void Taxi_Manager::Instantiate_Cars() {
    fade_out();
    if (game_Starter_script) game_Starter_script->Instantiate_Cars();
}

}  // namespace velkaro
