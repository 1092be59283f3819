/*
 * Takes the player from the city into a career race and back. Start_Race builds the level copy,
 * whose record names the track to build, and after a delay the chain Instantiate_Cars, Wave_Flag,
 * StartCountdown runs until the scene controller is told to start the game. Back_To_City clears
 * that away and ends in Enable_Level_Point, which offers the points for the next Start_Race. The
 * level and track members hold the copies between those calls, so Back_To_City has to come before
 * another Start_Race overwrites them.
 */
#include "racing/career_mode_manager.hpp"

#include "hud/in_game_gui.hpp"
#include "platform/animator.hpp"
#include "platform/cars/chase_camera.hpp"
#include "platform/engine.hpp"
#include "platform/store/prefs.hpp"
#include "presentation/fade_manager.hpp"
#include "scene/game_manager.hpp"
#include "scene/game_starter.hpp"
#include "scene/template_placement.hpp"
#include "scene/vehicle_level_script.hpp"
#include "state/game_data.hpp"
#include "state/messages.hpp"
#include "state/progress.hpp"
#include "state/selection.hpp"
#include "state/tags.hpp"

namespace velkaro {

VELKARO_COMPONENT(CareerMode_Manager);

void CareerMode_Manager::describe(Description<CareerMode_Manager>& d) {
    using C = CareerMode_Manager;
    d.field("racingFlag", &C::racingFlag)
        .field("wayPoint_Manager", &C::wayPoint_Manager)
        .field("Level_Points", &C::Level_Points)
        .field("levels", &C::levels)
        .field("Career_Tracks", &C::Career_Tracks)
        .field("Tack_Arrows", &C::Tack_Arrows)
        .field("level", &C::level)
        .field("track", &C::track)
        .field("level_Point_Num", &C::level_Point_Num)
        .field("track_Num", &C::track_Num)
        .field("level_Num", &C::level_Num)
        .field("game_Starter_script", &C::game_Starter_script)
        .field("gui_script", &C::gui_script)
        .field("game_manager", &C::game_manager);
    d.operation("Enable_Level_Point", &C::Enable_Level_Point)
        .operation("Start_Race", &C::Start_Race)
        .operation("Instantiate_Cars", &C::Instantiate_Cars)
        .operation("Wave_Flag", &C::Wave_Flag)
        .operation("StartCountdown", &C::StartCountdown)
        .operation("Back_To_City", &C::Back_To_City);
}

namespace {

// An empty reference is passed over, so callers can hand in optional scene objects and list
// entries unchecked.
void set_active(const Ref<GameObject>& object, bool active) {
    if (object) object->set_active(active);
}

// The countdown display played out in the last race (its badges stepped
// aside, its animators at their end): every part back, every animator from its first state.
void rearm_countdown(GameObject& display) {
    for (const auto& part : display.children()) {
        part->set_active(true);
        // front() on an empty state list is undefined, hence the test before the first state is
        // played; a part without an animator is only switched on.
        if (auto* animator = part->get_component<Animator>();
            animator && animator->controller && !animator->controller->states.empty())
            animator->play(animator->controller->states.front().name);
    }
}

// Looks up a list by a number that comes from level data or a caller. A negative or too large
// index gives null; comparing as int keeps -1 from turning into a huge unsigned index. The entry
// found may itself be empty, so callers that need its object test both the pointer and what it
// points to.
template <class T>
const T* entry(const std::vector<T>& list, int index) {
    return index >= 0 && index < int(list.size()) ? &list[index] : nullptr;
}

}  // namespace

void CareerMode_Manager::on_create() {
    if (GameObject* gui = find_with_tag(tags::ingamegui)) {
        game_manager = gui->get_component<GameManager>();
        gui_script = gui->get_component<InGameGUI>();
    }
    if (GameObject* starter = find_with_tag(tags::gamestarter))
        game_Starter_script = starter->get_component<game_starter>();
    set_active(wayPoint_Manager, false);
    set_active(racingFlag, false);
    // Must come before Enable_Level_Point, which reads the count of unlocked levels from the same
    // stored progress.
    Progress(prefs()).open_first_level();
    Enable_Level_Point();
}

void CareerMode_Manager::on_start() {
    for (size_t i = 1; i < Tack_Arrows.size(); ++i) set_active(Tack_Arrows[i], false);
}

// Every unlocked level is offered at once; the player chooses by driving to a point.
void CareerMode_Manager::Enable_Level_Point() {
    if (game_manager) game_manager->is_game_status = false;
    game_data::is_game_end = false;
    level_Point_Num = Progress(prefs()).levels_unlocked();
    // With nothing unlocked the first level is still offered and chosen, so the city has a race to
    // drive to.
    if (level_Point_Num == 0) {
        level_Point_Num = 1;
        Selection::choose_level(1);
    }
    // Progress can run past the points placed in the city: with 11 entries (0 unused) and 14
    // levels unlocked, the highest point shown is 10, and the chosen level is moved to 10 as well.
    if (level_Point_Num >= int(Level_Points.size())) {
        level_Point_Num = int(Level_Points.size()) - 1;
        Selection::choose_level(level_Point_Num);
    }
    for (int i = 1; i <= level_Point_Num; ++i) set_active(Level_Points[i], true);
}

// Level 0 is taken as level 1. The grid follows grid_delay (1 s) after this call and the countdown
// countdown_delay (1.8 s) after the grid, so the countdown begins about 2.8 s after the player
// enters the point.
void CareerMode_Manager::Start_Race(int level_no) {
    if (gui_script) gui_script->Begin_Next_Game();
    level_Num = level_no;
    for (const Ref<GameObject>& point : Level_Points) set_active(point, false);
    if (level_Num == 0) level_Num = 1;
    if (const TemplateRef* level_template = entry(levels, level_Num); level_template && *level_template) {
        level = instantiate_in_place(*level_template);
        const auto* record = level ? level->get_component<Vehicle_LevelScript>() : nullptr;
        // 0 means no track, whether the copy failed, it has no level record or the record says so;
        // the tests for 1 and above then leave the standings, track and arrows alone.
        track_Num = record ? record->env_Num : 0;
        if (const TemplateRef* track_template = entry(Career_Tracks, track_Num); track_template && track_Num >= 1) {
            set_active(wayPoint_Manager, true);
            track = instantiate_in_place(*track_template);
        }
        if (const Ref<GameObject>* arrows = entry(Tack_Arrows, track_Num); arrows && track_Num >= 1)
            set_active(*arrows, true);
    }
    // Even without a level: the grid then finds no level record.
    invoke(messages::instantiate_cars, grid_delay);
}

void CareerMode_Manager::Instantiate_Cars() {
    GameObject* holder = find_with_tag(tags::fade_manager);
    if (auto* fader = holder ? holder->get_component<FadeManager>() : nullptr) fader->FadeOut();
    if (game_Starter_script) game_Starter_script->Instantiate_Cars();
    Wave_Flag();
}

void CareerMode_Manager::Wave_Flag() {
    set_active(racingFlag, true);
    if (gui_script) {
        gui_script->disable_para_objs();
        gui_script->Update_Laps(0);
        gui_script->Enable_Race_Components();
    }
    // The car has jumped to the grid: the view must not sweep after it.
    GameObject* view = find_with_tag(tags::vehicle_camera);
    if (auto* camera = view ? view->get_component<ChaseCamera>() : nullptr) camera->reset_camera();
    StartCountdown();
}

void CareerMode_Manager::StartCountdown() { start_sequence("StartCountdown", countdown_after_flag()); }

Sequence CareerMode_Manager::countdown_after_flag() {
    co_await wait_seconds(countdown_delay);
    GameObject* starter = find_with_tag(tags::gamestarter);
    if (auto* controller = starter ? starter->get_component<game_starter>() : nullptr) {
        // The display is rearmed before the game starts, so that a second race shows its countdown
        // from the beginning instead of the end state of the first.
        if (GameObject* display = controller->level_start_countdown_text.get()) rearm_countdown(*display);
        controller->start_the_game();
    }
}

// The city as it was before the race: the race display and the track's
// arrows put away, the free-driving widgets back, and the point of every
// unlocked level offered again.
void CareerMode_Manager::Back_To_City() {
    set_active(wayPoint_Manager, false);
    if (gui_script) {
        // The race's cars go before the new player's car is made further down; in the other order
        // the fresh car could be swept away with them.
        gui_script->Destroy_All_Cars();
        gui_script->Disable_Race_Components();
        gui_script->enable_para_objs();
    }
    for (const Ref<GameObject>& arrows : Tack_Arrows) set_active(arrows, false);
    set_active(racingFlag, false);
    // Both are null when the race had no track or level template.
    destroy(track.get());
    destroy(level.get());
    for (GameObject* pickup : engine().find_all_with_tag(tags::nos_obj)) destroy(pickup);
    // The next race waits for its own countdown, with a scene controller to start it.
    game_starter::is_Race_Begin = false;
    if (game_Starter_script) {
        game_Starter_script->set_enabled(true);
        game_Starter_script->Instantiate_Player_Car();
    }
    // Last, because it also clears the game-ended flag that the finished race may have left set.
    Enable_Level_Point();
}

}  // namespace velkaro
