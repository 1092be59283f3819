/*
 * Turns a car's contacts with trigger zones into game events and shows its standing. on_create
 * finds the interface and starter objects that the later calls use, and a missing one makes those
 * calls skip their part. A finish zone leads through End_Game to report_end, which hands the
 * outcome to the game manager; a career race also starts a timed return to the city. Showing the
 * standing runs on two chained sequences that share can_Show_Pos, while the last waypoint entered
 * is kept in temp as the spot for a reset.
 */
#include "scene/car_status.hpp"

#include <cmath>

#include "platform/cars/player_car.hpp"
#include "platform/cars/vehicle_controller.hpp"
#include "platform/collision/physics_system.hpp"
#include "platform/engine.hpp"
#include "platform/mesh_renderer.hpp"
#include "presentation/fade_manager.hpp"
#include "presentation/language_changer_manager.hpp"
#include "scene/game_manager.hpp"
#include "scene/game_starter.hpp"
#include "scene/level_point_script.hpp"
#include "scene/race_display.hpp"
#include "scene/vehicle_level_script.hpp"
#include "scene/way_point.hpp"
#include "state/messages.hpp"
#include "state/progress.hpp"
#include "state/selection.hpp"
#include "state/tags.hpp"

namespace velkaro {

VELKARO_COMPONENT(CarStatus);

namespace {
// The engine's cameras, controls and dashboard ask this which car the player drives.
[[maybe_unused]] const bool player_car_answered = (
    player_car_hook =
        [](const GameObject& car) {
            // A car may carry more than one CarStatus, so one flagged component is enough to make
            // it the player's car.
            for (const CarStatus* status : car.get_components<CarStatus>())
                if (status->_is_Player_Car) return true;
            return false;
        },
    true);
}  // namespace

void CarStatus::describe(Description<CarStatus>& d) {
    using C = CarStatus;
    d.field("name", &C::name)
        .field("_is_AI_Car", &C::_is_AI_Car)
        .field("_is_Player_Car", &C::_is_Player_Car)
        .field("car_Id", &C::car_Id)
        .field("positionStatusShower", &C::positionStatusShower)
        .field("miniMap_Indicator", &C::miniMap_Indicator)
        .field("transparent", &C::transparent)
        .field("positions", &C::positions)
        .field("animation_Cameras", &C::animation_Cameras)
        .field("car_Position", &C::car_Position)
        .field("temp", &C::temp)
        .field("gui_script", &C::gui_script)
        .field("game_manager", &C::game_manager)
        .field("game_Starter_script", &C::game_Starter_script)
        .field("stop", &C::stop)
        .field("can_Show_Pos", &C::can_Show_Pos);
    d.operation("Show_YourPosition", &C::Show_YourPosition)
        .operation("Show_ui_YourPosition", &C::Show_ui_YourPosition)
        .operation("CalculateOurCustomEularAngle", &C::CalculateOurCustomEularAngle)
        .operation("End_Game", &C::End_Game)
        .operation("End_Game_Fail", &C::End_Game_Fail)
        .operation("Race_To_City", &C::Race_To_City)
        .operation("Reset_In_Middle", &C::Reset_In_Middle)
        .operation("Enable_Animation_Camera", &C::Enable_Animation_Camera)
        .operation("off_Animation_Cam", &C::off_Animation_Cam);
}

namespace {

constexpr float kShowPositionSeconds = 5.f;
constexpr float kRearmSeconds = 20.f;
constexpr float kBackToCitySeconds = 2.f;
constexpr float kResetLift = 3.f;

// A missing mesh object or renderer is skipped, so cars without a standing display need no special
// case.
void set_material(const Ref<GameObject>& shower, const std::shared_ptr<Material>& material) {
    if (auto* renderer = shower ? shower->get_component<MeshRenderer>() : nullptr) renderer->material = material;
}

}  // namespace

void CarStatus::on_create() {
    // Has to be in place before the cars start to move; the pair of layers then no longer collides
    // at all.
    PhysicsSystem::ignore_layer_collision(8, 16);
    if (GameObject* gui = find_with_tag(tags::ingamegui)) {
        gui_script = gui->get_component<RaceDisplay>();
        game_manager = gui->get_component<GameManager>();
    }
    if (GameObject* starter = find_with_tag(tags::gamestarter))
        game_Starter_script = starter->get_component<game_starter>();
}

void CarStatus::on_start() {
    if (_is_Player_Car && miniMap_Indicator) miniMap_Indicator->set_active(true);
}

// Mirrors the upper half of the circle onto the lower: 350 gives 10 and 190 gives 170, while 180
// stays 180. Left and right of north can no longer be told apart afterwards.
float CarStatus::CalculateOurCustomEularAngle(float our_y) { return our_y > 180.f ? 360.f - our_y : our_y; }

// The headings are read from the facing on the ground and compared round the
// circle: folded headings took a car just across north (350 against 10 as read
// from a turned body, -170 against 170) for a wrong way, and a car driving
// square against the circuit (90 against 270) for a right one.
void CarStatus::warn_if_wrong_way(const GameObject& way_point) {
    // remainder brings the difference into -180..180 before the sign is dropped. Waypoint 30
    // against car 300 gives -270, then 90, which is not above the limit, so no warning; waypoint
    // 200 against car 310 gives 110 and warns. The call also runs for a right heading, which turns
    // the warning off again.
    const float apart =
        std::abs(std::remainder(heading_degrees(way_point.forward()) - heading_degrees(object().forward()), 360.f));
    if (gui_script) gui_script->show_wrong_way(apart > 90.f);
}

FadeManager* CarStatus::fader() const {
    GameObject* holder = find_with_tag(tags::fade_manager);
    return holder ? holder->get_component<FadeManager>() : nullptr;
}

void CarStatus::fade_in() const {
    if (FadeManager* f = fader()) f->FadeIn();
}

void CarStatus::on_trigger_enter(Collider& other) {
    // Computer cars pass through zones without effect, so they cannot end the game, use up a nitro
    // pickup or start a race.
    if (_is_AI_Car) return;
    GameObject& zone = other.object();
    if (zone.get_component<WayPoint>()) {
        // Reset_In_Middle puts the car back at this waypoint, so it is stored even when the
        // heading is wrong.
        temp = &zone;
        if (car_Id == 0) warn_if_wrong_way(zone);
    }
    const auto* point = zone.get_component<Level_PointScript>();
    // Zones without a Level_PointScript count as number 0; the number matters only for the level
    // and passenger points below.
    const int point_number = point ? point->level_Number : 0;

    if (zone.compare_tag(tags::win)) End_Game();
    if (zone.compare_tag(tags::lose)) End_Game_Fail();
    if (zone.compare_tag(tags::nos_obj)) {
        if (auto* controller = object().get_component<VehicleController>()) controller->set_nitro(100.f);
        if (gui_script) gui_script->Make_NOS_Interactable();
        destroy(&zone);
    }
    if (zone.compare_tag(tags::level_point)) {
        fade_in();
        // The level is chosen before the message goes out, so whoever handles start_race already
        // finds the new selection.
        Selection::choose_level(point_number);
        send_message(find_with_tag(tags::career_manager), messages::start_race, point_number);
    }
    if (zone.compare_tag(tags::garage_point)) {
        if (FadeManager* f = fader()) f->Fade_In_Out();
        if (gui_script) gui_script->Open_Car_Selection_Panel();
    }
    // The passenger is seen getting in and out: the taxi points do not fade.
    if (zone.compare_tag(tags::passenger_point))
        send_message(find_with_tag(tags::taxi_manager), messages::show_destination, point_number);
    if (zone.compare_tag(tags::passenger_destination))
        send_message(find_with_tag(tags::taxi_manager), messages::end_taxi_game);
}

void CarStatus::report_end(bool won) {
    if (!game_manager) return;
    // The outcome must be stored before the call, since call_game_end reads it straight away. The
    // manager reports once per game, so a second finish sends nothing.
    game_manager->is_game_status = won;
    game_manager->call_game_end();
}

void CarStatus::End_Game() {
    if (!_is_Player_Car) return;
    const bool taxi = game_Starter_script && game_Starter_script->_is_Taxi_Game;
    const bool career = game_Starter_script && game_Starter_script->_is_Career_Game;
    if (taxi) report_end(Progress::finish_wins(Finish::fare, car_Position));
    if (career) {
        if (gui_script) gui_script->Set_Position_In_Victory(car_Position);
        fade_in();
        // Only starts the sequence and returns, so the outcome below is reported at once while the
        // trip back waits for its delay.
        Race_To_City();
        report_end(Progress::finish_wins(Finish::race, car_Position));
        return;
    }
    const Vehicle_LevelScript* record = Vehicle_LevelScript::of_current_level();
    if (!record) return;
    // A stunt level has no rivals to rank against, so no place is written to the victory panel.
    if (record->Level_Type == LevelType::Stunt) {
        report_end(Progress::finish_wins(Finish::stunt, car_Position));
        return;
    }
    if (gui_script) gui_script->Set_Position_In_Victory(car_Position);
    // Any place but the first is shown on the fail panel.
    report_end(Progress::finish_wins(Finish::race, car_Position));
}

void CarStatus::End_Game_Fail() {
    if (_is_Player_Car) report_end(false);
}

void CarStatus::Race_To_City() { start_sequence("Race_To_City", race_to_city()); }

Sequence CarStatus::race_to_city() {
    co_await wait_seconds(kBackToCitySeconds);
    // Time is put back to normal speed before the city is asked for, so a slowed or stopped clock
    // does not carry over into it.
    engine().set_time_scale(1.f);
    if (FadeManager* f = fader()) f->FadeOut();
    send_message(find_with_tag(tags::career_manager), messages::back_to_city);
}

void CarStatus::Show_YourPosition(int pos) {
    // The standing is stored before the display check, so End_Game gets the latest place even
    // while the display is resting.
    if (_is_Player_Car) car_Position = pos;
    if (!can_Show_Pos) return;
    // Closed until rearm_position opens it again: 5 seconds shown plus 20 seconds of rest, so a
    // new standing appears over the car at most about every 25 seconds. Changes in between are not
    // queued.
    can_Show_Pos = false;
    // A place beyond the material list leaves the mesh as it is, but the timers still run.
    if (pos >= 0 && pos < int(positions.size())) set_material(positionStatusShower, positions[pos]);
    start_sequence("hide_position", hide_position_later());
}

Sequence CarStatus::hide_position_later() {
    co_await wait_seconds(kShowPositionSeconds);
    // The rest period begins when the display time ends, not when the standing was first shown.
    start_sequence("rearm_position", rearm_position());
    set_material(positionStatusShower, transparent);
}

Sequence CarStatus::rearm_position() {
    co_await wait_seconds(kRearmSeconds);
    can_Show_Pos = true;
}

// The player's line ("YOU") speaks the player's language; the rivals keep their names.
void CarStatus::Show_ui_YourPosition(int p) {
    if (gui_script) gui_script->show_standing_name(p, _is_Player_Car ? translated(name) : name);
}

void CarStatus::Reset_In_Middle() {
    GameObject& car = object();
    if (GameObject* last = temp.get()) {
        // Only the turn about the vertical axis is taken over, so a car that has rolled over ends
        // up on its wheels, facing the way the waypoint does.
        car.set_rotation(quat_from_euler_degrees({0.f, last->euler_angles().y, 0.f}));
        // The lift keeps the car clear of the ground and lets it drop: a waypoint at height 10
        // puts it at 13.
        car.set_position(last->position() + Vec3(0.f, kResetLift, 0.f));
    } else {
        // No waypoint entered yet, so the car is set upright where it stands and keeps its own
        // heading.
        car.set_rotation(quat_from_euler_degrees({0.f, car.euler_angles().y, 0.f}));
        car.set_position(car.position() + Vec3(0.f, kResetLift, 0.f));
    }
    if (auto* controller = car.get_component<VehicleController>()) controller->clear_reset_timer();
}

void CarStatus::Enable_Animation_Camera(int cam_Index) {
    // Turning the others off first keeps at most one camera active. An index out of range
    // therefore leaves them all off.
    off_Animation_Cam();
    if (cam_Index >= 0 && cam_Index < int(animation_Cameras.size()) && animation_Cameras[cam_Index])
        animation_Cameras[cam_Index]->set_active(true);
}

void CarStatus::off_Animation_Cam() {
    for (const Ref<GameObject>& camera : animation_Cameras)
        if (camera) camera->set_active(false);
}

}  // namespace velkaro
