/*
 * Plays one level from load to result without a player, by ticking the engine in fixed steps of
 * 1/60 s. It loads the scene, presses the start button, puts an AutoDriver on the player's car and
 * waits for the race to begin. Then it watches the lap count and the end flag after each tick, and
 * writes a line when either changes. All times are game time, so the output does not depend on how
 * fast the machine runs the frames.
 */
#include "app/headless_race.hpp"

#include <cmath>
#include <cstdio>
#include <string>

#include "hud/in_game_gui.hpp"
#include "platform/cars/auto_driver.hpp"
#include "platform/engine.hpp"
#include "platform/scene_manager.hpp"
#include "platform/ui.hpp"
#include "racing/way_point_manager.hpp"
#include "scene/car_status.hpp"
#include "scene/game_manager.hpp"
#include "scene/game_starter.hpp"
#include "scene/vehicle_level_script.hpp"
#include "state/selection.hpp"
#include "state/tags.hpp"

namespace velkaro {
namespace {

constexpr float kFrame = 1.f / 60.f;
constexpr float kLongestRaceSeconds = 15.f * 60.f;
constexpr float kResultsSeconds = 3.f;  // the results panel fills in after the finish
constexpr const char* kLevelScene = "1";

// Minutes are split off and the rest is padded to two digits and a tenth: 83.46 s gives "1:23.5",
// and 65.2 s gives "1:05.2".
std::string clock_text(double seconds) {
    char text[16];
    const int whole = static_cast<int>(seconds);
    std::snprintf(text, sizeof text, "%d:%04.1f", whole / 60, seconds - 60.0 * (whole / 60));
    return text;
}

// Places count from zero: 0 is "1st", 3 is "4th", and 4 falls past the table to "5th".
std::string place_text(int place) {
    static const char* const places[] = {"1st", "2nd", "3rd", "4th"};
    return place >= 0 && place < 4 ? places[place] : std::to_string(place + 1) + "th";
}

GameObject* player_car(Engine& engine) {
    for (GameObject* car : engine.find_all_with_tag(tags::car))
        if (const auto* status = car->get_component<CarStatus>(); status && status->_is_Player_Car) return car;
    return nullptr;
}

// Gives null both for a missing object and for a missing component, so callers need one check.
template <class T>
T* component_at(Engine& engine, const char* path) {
    GameObject* o = engine.find(path);
    return o ? o->get_component<T>() : nullptr;
}

}  // namespace

int play_headless_race(Engine& engine, std::ostream& out) {
    Selection::choose_level(1);
    if (!engine.scenes().load(kLevelScene)) {
        out << "velkaro: the level race could not be loaded\n";
        return 1;
    }
    for (int i = 0; i < 3; ++i) engine.tick(kFrame);
    auto* start = component_at<Button>(engine, "Canvas/Start Panel/Start Button");
    GameObject* car = player_car(engine);
    if (!start || !car) {
        out << "velkaro: the level race has no start button or no player's car\n";
        return 1;
    }
    start->click();
    car->add_component<AutoDriver>();
    const Vehicle_LevelScript* level = Vehicle_LevelScript::of_current_level();
    const int total_laps = level ? level->how_Many_Laps : 0;
    out << "velkaro: level 1, " << total_laps << (total_laps == 1 ? " lap" : " laps")
        << ", the computer at your wheel\n";

    // The clock runs from the countdown's go.
    const double loaded = engine.time().time;
    while (!game_starter::is_Race_Begin && engine.time().time - loaded < kLongestRaceSeconds) engine.tick(kFrame);
    // The race gets its own limit of fifteen minutes from here, apart from the equal limit on the
    // wait before it.
    const double started = engine.time().time;
    int laps_shown = 0;
    double lap_started = started;
    while (engine.time().time - started < kLongestRaceSeconds) {
        engine.tick(kFrame);
        const auto* standings = component_at<WayPointManager>(engine, "WayPoint Manager");
        const auto* status = car->get_component<CarStatus>();
        if (standings && status && !standings->laps.empty() && standings->laps[0] > laps_shown &&
            laps_shown < total_laps) {
            // Remembering the count gives one line for each rise and not one for each frame. No
            // lap lines follow once the level's total has been shown.
            laps_shown = standings->laps[0];
            const double now = engine.time().time;
            out << "lap " << laps_shown << " of " << total_laps << "  " << clock_text(now - lap_started) << "  "
                << place_text(status->car_Position) << "\n";
            lap_started = now;
        }
        GameObject* gui = engine.find_with_tag(tags::ingamegui);
        const auto* arbiter = gui ? gui->get_component<GameManager>() : nullptr;
        if (arbiter && arbiter->game_end_called) {
            // Taken before the extra frames, so that the three seconds given to the results panel
            // do not count as race time.
            const double finished = engine.time().time;
            for (float t = 0.f; t < kResultsSeconds; t += kFrame) engine.tick(kFrame);
            const auto* hud = gui->get_component<InGameGUI>();
            out << "result: " << place_text(status ? status->car_Position : -1) << " place, "
                << (arbiter->is_game_status ? "won" : "lost") << ", " << (hud ? hud->level_coins : 0)
                << " coins, race time " << clock_text(finished - started) << "\n";
            return 0;
        }
    }
    out << "velkaro: the race did not finish in " << int(kLongestRaceSeconds / 60) << " minutes\n";
    return 1;
}

}  // namespace velkaro
