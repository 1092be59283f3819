/*
 * Builds the game at scene start and releases the cars when the race begins. on_create reads the
 * chosen level and vehicle; a level race then creates the level, the player's car and the computer
 * cars in that order, while career and taxi games put the player's car at the city start. The cars
 * are held by their handbrakes until start_Engine sets the static is_Race_Begin, lets the brakes
 * go and wakes the drivers. start_the_game comes before that, clearing the start panel and showing
 * the countdown.
 */
#include "scene/game_starter.hpp"

#include <algorithm>

#include "platform/cars/ai_driver_component.hpp"
#include "platform/cars/vehicle_controller.hpp"
#include "platform/collision/colliders.hpp"
#include "platform/engine.hpp"
#include "platform/log.hpp"
#include "platform/store/prefs.hpp"
#include "platform/vehicle/car_file.hpp"
#include "scene/car_status.hpp"
#include "scene/race_display.hpp"
#include "scene/template_placement.hpp"
#include "scene/vehicle_level_script.hpp"
#include "state/messages.hpp"
#include "state/pref_keys.hpp"
#include "state/selection.hpp"
#include "state/statics.hpp"
#include "state/tags.hpp"

namespace velkaro {

VELKARO_COMPONENT(game_starter);
VELKARO_STATIC(game_starter, is_Race_Begin);

void game_starter::describe(Description<game_starter>& d) {
    using G = game_starter;
    d.field("_is_Taxi_Game", &G::_is_Taxi_Game)
        .field("banners", &G::banners)
        .field("players", &G::players)
        .field("levels", &G::levels)
        .field("_is_Career_Game", &G::_is_Career_Game)
        .field("Player_Start_Position", &G::Player_Start_Position)
        .field("Player_Car", &G::Player_Car)
        .field("racing_Flag", &G::racing_Flag)
        .field("environments", &G::environments)
        .field("AI_Cars", &G::AI_Cars)
        .field("level_start_countdown_text", &G::level_start_countdown_text)
        .field("start_panel", &G::start_panel)
        .field("player_Spawned", &G::player_Spawned)
        .field("level_no", &G::level_no)
        .field("playerCarNum", &G::playerCarNum)
        .field("env_Number", &G::env_Number)
        .field("AI_Cars_Number", &G::AI_Cars_Number)
        .field("AI_CarsInThisRace", &G::AI_CarsInThisRace)
        .field("AI_Car_Objs", &G::AI_Car_Objs)
        .field("level", &G::level)
        .field("gui_script", &G::gui_script)
        .field("is_game_started", &G::is_game_started)
        .field("once_called", &G::once_called)
        .field("car_control_type", &G::car_control_type)
        .field("car", &G::car)
        .field("environment", &G::environment)
        .field("ads_obj", &G::ads_obj);
    d.operation("Instantiate_Level_And_Env", &G::Instantiate_Level_And_Env)
        .operation("Instantiate_Cars", &G::Instantiate_Cars)
        .operation("Instantiate_Player_Car", &G::Instantiate_Player_Car)
        .operation("setcarControls", &G::setcarControls)
        .operation("start_the_game", &G::start_the_game)
        .operation("start_Engine", &G::start_Engine)
        .operation("Stop_Car", &G::Stop_Car)
        .operation("Start_Car", &G::Start_Car)
        .operation("Reset_Player_Car", &G::Reset_Player_Car)
        .operation("Disable_Player_Car", &G::Disable_Player_Car)
        .operation("Show_Banner", &G::Show_Banner)
        .operation("Hide_Banner", &G::Hide_Banner)
        .operation("show_ad_with_date_checker", &G::show_ad_with_date_checker)
        .operation("show_ad_without_date_checker", &G::show_ad_without_date_checker);
}

namespace {

// Gives null both for a missing car and for one without a controller, so callers need a single
// check.
VehicleController* controller_of(const Ref<GameObject>& car) {
    return car ? car->get_component<VehicleController>() : nullptr;
}

void set_handbrake(const Ref<GameObject>& car, float input) {
    if (VehicleController* controller = controller_of(car)) controller->handbrake_input = input;
}

// No current level record counts as not a stunt.
bool current_level_is_stunt() {
    const Vehicle_LevelScript* record = Vehicle_LevelScript::of_current_level();
    return record && record->Level_Type == LevelType::Stunt;
}

template <class T>
const T* entry(const std::vector<T>& list, int index) {
    // The pointer leads into the list itself, so it is good only while the list is unchanged. A
    // found entry can still be an empty handle, which is why callers test the pointer and then
    // what it points to.
    return index >= 0 && index < int(list.size()) ? &list[index] : nullptr;
}

}  // namespace

void game_starter::on_create() {
    // The cars ask this before every physics step.
    VehicleController::race_begun_hook = [] { return is_Race_Begin; };

    if (GameObject* gui = find_with_tag(tags::ingamegui)) gui_script = gui->get_component<RaceDisplay>();
    if (gui_script) gui_script->set_up_by_scene_controller();
    level_no = Selection::level_to_play();

    playerCarNum = Selection::vehicle();
    // Career and taxi games both start in the city, so either flag rules out building a level
    // here.
    const bool level_race = !_is_Career_Game && !_is_Taxi_Game;
    if (playerCarNum < 1) {
        Selection::choose_vehicle(1);
        playerCarNum = 1;
    } else if (level_race) {
        // Has to come first: it sets level, from which both the start position and the computer
        // cars' grid are read.
        Instantiate_Level_And_Env(level_no);
        // A level race has no city start: its car starts on the level's grid.
        const Vehicle_LevelScript* record = level ? level->get_component<Vehicle_LevelScript>() : nullptr;
        if (record && record->player_start_pos) spawn_player_car(*record->player_start_pos);
        // Needs the player's car to exist already, because it also sets it on the grid and marks
        // it as spawned.
        Instantiate_Cars();
    }
    if (!level_race) Instantiate_Player_Car();

    setcarControls(prefs().get_int(pref_keys::control_type));
    Show_Banner();
    show_ad_with_date_checker("corvane");
}

void game_starter::on_start() {
    // Written only when the key is missing, so a stored value survives; computer_car_count looks
    // for the value 2.
    if (!prefs().has_key(pref_keys::ist_Time)) prefs().set_int(pref_keys::ist_Time, 0);
    ads_obj = find_with_tag(tags::ads_obj);
    if (_is_Career_Game && gui_script) gui_script->enable_para_objs();
}

void game_starter::on_enable() { is_game_started = true; }

void game_starter::on_update() {
    // Holds the player's car on the grid until the countdown starts.
    if (!player_Spawned || is_Race_Begin || !_is_Career_Game) return;
    // Written again on each update, so throttle or brake input set in between does not move the
    // car off.
    if (VehicleController* controller = controller_of(Player_Car)) {
        controller->throttle_input = 0.f;
        controller->handbrake_input = 1.f;
    }
}

void game_starter::Instantiate_Level_And_Env(int level_Num) {
    // The number comes from the stored selection and may not fit this scene's list. On failure
    // level stays as it was, and on_create then finds no record to start from.
    if (level_Num < 0 || level_Num >= int(levels.size())) {
        log_line("no level " + std::to_string(level_Num) + " (the level list holds " + std::to_string(levels.size()) +
                 ")");
        return;
    }
    level = instantiate_in_place(levels[static_cast<size_t>(level_Num)]);
    if (!level) return;
    if (auto* record = level->get_component<Vehicle_LevelScript>()) env_Number = record->env_Num;
    if (GameObject* music = find_with_tag(tags::ingame_music))
        send_message(music, messages::play_environment, env_Number);
    // Counts from 1, so entry 0 is left alone. The others are switched off but the chosen one is
    // not switched on, so it must already be active in the scene.
    for (int i = 1; i < int(environments.size()); ++i)
        if (i != env_Number && environments[i]) environments[i]->set_active(false);
}

void game_starter::Instantiate_Cars() {
    // A career race does not create its level here; it uses the one in the scene that carries the
    // tag.
    if (_is_Career_Game) level = find_with_tag(tags::car_level);
    const Vehicle_LevelScript* record = level ? level->get_component<Vehicle_LevelScript>() : nullptr;
    if (!record) {
        log_line("no level record to put the cars on");
        return;
    }
    // Comes before the stunt check, because the player needs a grid place on a stunt level too.
    place_player_on_grid(*record);
    if (current_level_is_stunt()) return;  // a stunt level is driven alone
    spawn_computer_cars(*record);
}

void game_starter::place_player_on_grid(const Vehicle_LevelScript& record) {
    // Without a car player_Spawned is not set, and on_update then has nothing to hold.
    if (!Player_Car) return;
    set_handbrake(Player_Car, 1.f);
    if (GameObject* grid = record.player_start_pos.get()) {
        Player_Car->set_position(grid->position());
        Player_Car->set_rotation(grid->rotation());
    }
    // Kinematic and back drops whatever motion the car had.
    if (auto* body = Player_Car->get_component<Rigidbody>()) {
        body->set_kinematic(true);
        body->set_kinematic(false);
    }
    if (auto* status = Player_Car->get_component<CarStatus>(); status && status->stop) {
        status->stop->set_active(true);
        status->stop->set_active(false);
    }
    player_Spawned = true;
    set_handbrake(Player_Car, 1.f);
}

int game_starter::computer_car_count(int listed) {
    // The measured frame rate is used only from level 1 on and once the stored key is 2; otherwise
    // the level's own list decides.
    if (Selection::level() < 1 || prefs().get_int(pref_keys::ist_Time) != 2) return listed;
    const float fps = prefs().get_float(pref_keys::level_end_total_fps, 0.f);
    int for_this_device = listed;
    if (fps < 45.f && fps > 35.f) for_this_device = 2;
    else if (fps < 35.f && fps > 25.f) for_this_device = 1;
    // The device limit can lower the count but not raise it. At 40 fps a level listing 5 cars gets
    // 2, and at 30 fps it gets 1; a level listing a single car keeps 1 in both cases.
    return std::min(for_this_device, listed);
}

void game_starter::spawn_computer_cars(const Vehicle_LevelScript& record) {
    AI_Cars_Number = computer_car_count(int(record.How_Many_AICars.size()));
    AI_CarsInThisRace = AI_Cars_Number;
    // One entry per place, empty at first. A place skipped below stays empty and start_Engine
    // passes over it, so an index still matches its grid slot.
    AI_Car_Objs.assign(AI_Cars_Number, nullptr);
    for (int i = 0; i < AI_Cars_Number; ++i) {
        // Despite its name the list holds one index into AI_Cars per place, and its length is the
        // number of cars. With {2, 0}, AI_Cars[2] takes slot 0 as car_Id 1 and AI_Cars[0] takes
        // slot 1 as car_Id 2.
        const TemplateRef* car_template = entry(AI_Cars, record.How_Many_AICars[i]);
        const Ref<GameObject>* slot = entry(record.AI_Cars_Positions, i);
        if (!car_template || !slot || !*slot) {
            log_line("no computer car or grid slot for place " + std::to_string(i));
            continue;
        }
        GameObject* ai_car = instantiate_at(*car_template, **slot);
        if (!ai_car) continue;
        AI_Car_Objs[i] = ai_car;
        // Numbers start at 1 because 0 belongs to the player's car; a skipped place leaves a gap
        // in them.
        if (auto* status = ai_car->get_component<CarStatus>()) status->car_Id = i + 1;
        // Holds the car on the grid until start_Engine sets the brake back to 0.
        set_handbrake(AI_Car_Objs[i], 1.f);
        // The driver cannot read the level record itself: tell it where it starts.
        if (auto* driver = ai_car->get_component<AiDriverComponent>())
            driver->first_path_point = record.AI_Start_Position;
    }
}

void game_starter::Instantiate_Player_Car() {
    Hide_Banner();
    if (Player_Start_Position) spawn_player_car(*Player_Start_Position);
}

void game_starter::spawn_player_car(const GameObject& at) {
    // The vehicle number is used directly as the index, so players[1] is vehicle 1.
    const TemplateRef* car_template = entry(players, playerCarNum);
    if (!car_template || !*car_template) {
        log_line("no player car for vehicle " + std::to_string(playerCarNum));
        return;
    }
    Player_Car = instantiate_at(*car_template, at);
    // The upgrades belong to the vehicle number, not to the template, so they are set on each
    // newly made car.
    if (VehicleController* controller = controller_of(Player_Car)) apply_upgrades(*controller, playerCarNum);
}

// The car drives with the levels bought for this vehicle ("weapon_" n "_" stat).
void game_starter::apply_upgrades(VehicleController& controller, int vehicle) {
    const CarFile* car = car_file(controller.tuning);
    // Without a car file the stats are unknown, and the controller keeps the upgrades it has.
    if (!car) return;
    std::string levels;
    for (const std::string& stat : car->upgrade_stats()) {
        if (!levels.empty()) levels += ' ';
        // A stat with nothing stored counts as level 1. Two stats a and b, with a at 3 and b not
        // stored, give "a=3 b=1"; the space goes only between entries.
        levels += stat + "=" + std::to_string(prefs().get_int(pref_keys::weapon_stat(vehicle, stat), 1));
    }
    controller.upgrades = levels;
}

void game_starter::setcarControls(int index) {
    send_message(find_with_tag(tags::touch_controls), messages::select_control_scheme, index);
}

void game_starter::start_the_game() {
    if (racing_Flag) racing_Flag->set_active(false);
    Hide_Banner();
    once_called = true;
    engine().set_time_scale(1.f);
    if (level_start_countdown_text) level_start_countdown_text->set_active(true);
    if (start_panel) start_panel->set_active(false);
    // Stops on_update, so the career hold is no longer renewed. The handbrake value last written
    // stays in place until start_Engine clears it.
    set_enabled(false);
}

void game_starter::start_Engine() {
    if (gui_script) {
        gui_script->enable_para_objs();
        gui_script->race_started();
    }
    // The cars read this flag through the hook set in on_create. It is static, so it is shared by
    // all instances and is not tied to this object's life.
    is_Race_Begin = true;
    set_handbrake(Player_Car, 0.f);
    // No computer cars were put on a stunt level, so there is nobody else to release.
    if (current_level_is_stunt()) return;
    for (const Ref<GameObject>& ai_car : AI_Car_Objs) {
        if (!ai_car) continue;
        set_handbrake(ai_car, 0.f);
        // The driver is switched on together with the release of the brake, so it does not steer
        // against a held car.
        if (auto* driver = ai_car->get_component<AiDriverComponent>()) driver->set_enabled(true);
    }
}

void game_starter::Stop_Car() {
    // A kinematic body ignores forces, so the car stands still whatever the controls do, until
    // Start_Car makes it dynamic again.
    if (auto* body = Player_Car ? Player_Car->get_component<Rigidbody>() : nullptr) body->set_kinematic(true);
}

void game_starter::Start_Car() {
    if (auto* body = Player_Car ? Player_Car->get_component<Rigidbody>() : nullptr) body->set_kinematic(false);
}

void game_starter::Reset_Player_Car() {
    if (VehicleController* controller = controller_of(Player_Car)) controller->reset_in_place();
}

void game_starter::Disable_Player_Car() {
    if (Player_Car) Player_Car->set_active(false);
}

}  // namespace velkaro
