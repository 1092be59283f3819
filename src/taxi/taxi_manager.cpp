/*
 * Runs the fares as a loop: a point and a figure are chosen, pick_up seats the passenger, drop_off
 * lets the figure out and ends the game through GameManager, and Next_Fare, which does nothing
 * until that end is marked, sets up the next point. Show_Destination and End_Taxi_Game stop the
 * car and hand over to the sequences, which wait out the walks. Three members carry the fare:
 * passenger_Point_Num holds the point, `rand` the figure for both walks, and des_num the
 * destination from pick_up to drop_off.
 */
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
#include "state/progress.hpp"
#include "state/selection.hpp"
#include "state/statics.hpp"
#include "state/tags.hpp"
#include "taxi/target_arrow.hpp"

namespace velkaro {

VELKARO_COMPONENT(Taxi_Manager);
VELKARO_STATIC(Taxi_Manager, psngr_picked);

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
        .field("game_manager", &T::game_manager)
        .field("pick_up_prompt", &T::pick_up_prompt)
        .field("drop_off_prompt", &T::drop_off_prompt)
        .field("target_arrow", &T::target_arrow);
    d.operation("Enable_Passenger_Point", &T::Enable_Passenger_Point)
        .operation("Show_Destination", &T::Show_Destination)
        .operation("End_Taxi_Game", &T::End_Taxi_Game)
        .operation("Instantiate_Cars", &T::Instantiate_Cars)
        .operation("Next_Fare", &T::Next_Fare);
}

namespace {

// The passenger is seen walking to the car and away from it: no screen goes black.
constexpr float kBoardingSeconds = 1.5f;
constexpr float kSeatedSeconds = 0.5f;
constexpr float kArrivalSeconds = 0.5f;
constexpr float kWalkOffSeconds = 1.5f;
constexpr float kBesideTheCar = 1.6f;  // metres from the car's centre where the walk ends

void walk(GameObject* figure) {
    if (auto* animator = figure ? figure->get_component_in_children<Animator>() : nullptr)
        animator->set_trigger("walk");
}

void set_active(const Ref<GameObject>& object, bool active) {
    if (object && object->active_self() != active) object->set_active(active);
}

}  // namespace

void Taxi_Manager::on_create() {
    if (GameObject* gui = find_with_tag(tags::ingamegui)) {
        game_manager = gui->get_component<GameManager>();
        gui_script = gui->get_component<InGameGUI>();
    }
    if (GameObject* starter = find_with_tag(tags::gamestarter))
        game_Starter_script = starter->get_component<game_starter>();
    Progress(prefs()).open_first_level();
    Enable_Passenger_Point();
}

void Taxi_Manager::Enable_Passenger_Point() {
    const int points = int(Passenger_Points.size());
    // Entry 0 is unused in both lists, so two entries are the fewest that hold one real point and
    // one real figure.
    if (points < 2 || Passengers.size() < 2) {
        log_line("taxi needs two passenger points and two passengers at least");
        return;
    }
    // With 5 points, levels 1 to 4 take the point of their own number; level 5 and above, or
    // anything below 1, draws from 1 to 4.
    int n = Selection::level_to_play();
    // Levels beyond the city's points get a random point; [low, high) ints.
    if (n > points - 1 || n < 1) n = engine().random().range(1, points);
    passenger_Point_Num = n;
    if (Passenger_Points[n]) Passenger_Points[n]->set_active(true);
    // The last figure is left out unless it is the only one.
    rand = engine().random().range(1, int(Passengers.size()) - 1);
    passenger_Obj = passenger_at(Passenger_Points[n]);
    show_the_way(Passenger_Points[n].get(), false);
}

// A null target hides both prompts and the arrow, whatever `picked` says. The arrow gets its
// target before it is switched on, so its next late update turns it the new way.
void Taxi_Manager::show_the_way(GameObject* target, bool picked) {
    set_active(pick_up_prompt, !picked && target);
    set_active(drop_off_prompt, picked && target);
    if (!target_arrow) return;
    if (auto* arrow = target_arrow->get_component<Target_Arrow>()) arrow->target = target;
    set_active(target_arrow, target != nullptr);
}

void Taxi_Manager::Next_Fare() {
    if (!game_manager || !game_manager->game_end_called) return;  // no fare has ended
    const int last = passenger_Point_Num;
    if (gui_script) gui_script->Begin_Next_Game();
    // time_controller counts only while this is set, so its ticks stop until the next passenger is
    // seated.
    psngr_picked = false;
    // A sequence still waiting from the last fare could otherwise seat a passenger or light a
    // destination in the middle of this one.
    stop_all_sequences();
    for (const Ref<GameObject>& destination : Destinations) set_active(destination, false);
    if (gui_script) set_active(gui_script->timer, false);
    // Undoes the stop from End_Taxi_Game before the list check, so the car can drive even when no
    // new fare can be set up.
    if (game_Starter_script) game_Starter_script->Start_Car();
    const int points = int(Passenger_Points.size());
    if (points < 2 || Passengers.size() < 2) return;
    // The city's next point in turn, so fares lead round the whole city.
    const int n = last >= 1 && last < points - 1 ? last + 1 : 1;
    // With five points the turn runs 1, 2, 3, 4 and back to 1; with two points it stays at 1.
    passenger_Point_Num = n;
    set_active(Passenger_Points[n], true);
    rand = engine().random().range(1, int(Passengers.size()) - 1);
    passenger_Obj = passenger_at(Passenger_Points[n]);
    show_the_way(Passenger_Points[n].get(), false);
}

// A copy of this fare's figure standing at the point's passenger position.
GameObject* Taxi_Manager::passenger_at(const Ref<GameObject>& point) {
    // Serves drop_off too, which passes a destination; `rand` is unchanged during the fare, so the
    // figure that got in is the one that gets out.
    const auto* record = point ? point->get_component<Level_PointScript>() : nullptr;
    GameObject* stand = record ? record->passenger_Position.get() : nullptr;
    if (!stand) {
        log_line("no passenger position at " + (point ? point->name() : std::string("a missing point")));
        return nullptr;
    }
    return instantiate_at(Passengers[rand], *stand);
}

void Taxi_Manager::fade_out() const {
    GameObject* holder = find_with_tag(tags::fade_manager);
    if (auto* fader = holder ? holder->get_component<FadeManager>() : nullptr) fader->FadeOut();
}

// The car stops first because walk_to_car works out its end point only once, from where the car
// stands when the walk starts.
void Taxi_Manager::Show_Destination(int destinantion_Num) {
    if (game_Starter_script) game_Starter_script->Stop_Car();
    walk(passenger_Obj.get());
    show_the_way(nullptr, false);
    start_sequence("pick_up", pick_up(destinantion_Num));
}

// The figure walks from where it stands to the side of the player's car.
Sequence Taxi_Manager::walk_to_car(GameObject* figure, float seconds) {
    if (!figure) co_return;
    Ref<GameObject> walker = figure;
    const Vec3 from = figure->position();
    const GameObject* car = game_Starter_script ? game_Starter_script->Player_Car.get() : nullptr;
    Vec3 to = from;
    if (car) {
        const Vec3 away = from - car->position();
        const float length = glm::length(Vec3(away.x, 0.f, away.z));
        // A figure 8 m away along the ground gets the factor 1.6 / 8 = 0.2 and ends 1.6 m from the
        // car's centre. One already nearer stays put, which also keeps a zero length out of the
        // division.
        to = length > kBesideTheCar ? car->position() + Vec3(away.x, 0.f, away.z) * (kBesideTheCar / length) : from;
        to.y = from.y;
    }
    // The share walked / seconds stays below 1, so the last step ends just short of `to`; pick_up
    // hides the figure at about that moment.
    for (float walked = 0.f; walked < seconds && walker; walked += delta_time()) {
        walker->set_position(glm::mix(from, to, walked / seconds));
        co_await next_frame();
    }
}

Sequence Taxi_Manager::pick_up(int destination) {
    des_num = destination;
    // The walk runs beside this sequence, and the wait of the same length keeps the two in step;
    // with the seated pause the car is released after 1.5 + 0.5 = 2 seconds.
    start_sequence("walk_to_car", walk_to_car(passenger_Obj.get(), kBoardingSeconds));
    co_await wait_seconds(kBoardingSeconds);
    if (passenger_Obj) passenger_Obj->set_active(false);
    co_await wait_seconds(kSeatedSeconds);
    if (game_Starter_script) game_Starter_script->Start_Car();
    psngr_picked = true;
    if (gui_script) {
        gui_script->start_time = float(engine().time().time);
        gui_script->enable_Time();
    }
    for (size_t i = 1; i < Passenger_Points.size(); ++i)
        if (Passenger_Points[i]) Passenger_Points[i]->set_active(false);
    // A number outside the list, or an empty entry, lights nothing, and the prompts and the arrow
    // stay hidden as Show_Destination left them.
    if (destination >= 1 && destination < int(Destinations.size()) && Destinations[destination]) {
        Destinations[destination]->set_active(true);
        show_the_way(Destinations[destination].get(), true);
    }
}

void Taxi_Manager::End_Taxi_Game() {
    // The car stays still until the next fare.
    if (game_Starter_script) game_Starter_script->Stop_Car();
    show_the_way(nullptr, true);
    start_sequence("drop_off", drop_off());
}

Sequence Taxi_Manager::drop_off() {
    co_await wait_seconds(kArrivalSeconds);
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
