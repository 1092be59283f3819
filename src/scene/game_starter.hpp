// The controller of a gameplay scene (object "game_starter", tag
// "gamestarter"). At creation it builds what the scene's mode needs: in a
// level race the level copy, its environment, the player's car and the
// computer cars; in career and taxi games the player's car at the city
// start. It puts the cars on the grid, starts the countdown and releases
// the cars when the countdown ends.
#pragma once
#include <string>
#include <vector>

#include "platform/assets.hpp"
#include "platform/component.hpp"
#include "platform/handle.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class RaceDisplay;
class VehicleController;
class Vehicle_LevelScript;

class game_starter final : public Component {
public:
    bool _is_Taxi_Game = false;
    std::vector<Ref<GameObject>> banners;  // house banners that Hide_Banner takes down
    // The cars have been released at least once since the program started.
    static inline bool is_Race_Begin = false;
    std::vector<TemplateRef> players;  // by vehicle number; 0 unused
    std::vector<TemplateRef> levels;   // by level number; 0 unused
    bool _is_Career_Game = false;
    Ref<GameObject> Player_Start_Position;
    Ref<GameObject> Player_Car;
    Ref<GameObject> racing_Flag;
    std::vector<Ref<GameObject>> environments;  // by environment number; 0 left alone
    std::vector<TemplateRef> AI_Cars;
    Ref<GameObject> level_start_countdown_text;
    Ref<GameObject> start_panel;
    bool player_Spawned = false;
    int level_no = 1;
    int playerCarNum = 1;
    int env_Number = 0;
    int AI_Cars_Number = 0;
    int AI_CarsInThisRace = 0;
    std::vector<Ref<GameObject>> AI_Car_Objs;  // grid order
    Ref<GameObject> level;
    Ref<RaceDisplay> gui_script;

    bool is_game_started = false;
    bool once_called = false;
    int car_control_type = 0;
    Ref<GameObject> car;
    Ref<GameObject> environment;
    Ref<GameObject> ads_obj;

    void on_create() override;
    void on_start() override;
    void on_enable() override;
    void on_update() override;

    void Instantiate_Level_And_Env(int level_Num);
    void Instantiate_Cars();
    void Instantiate_Player_Car();
    void setcarControls(int index);
    void start_the_game();
    void start_Engine();
    void Stop_Car();
    void Start_Car();
    void Reset_Player_Car();
    void Disable_Player_Car();
    void Show_Banner();
    void Hide_Banner();
    void show_ad_with_date_checker(std::string ad_is);
    void show_ad_without_date_checker(std::string ad_is);

    // How many computer cars a race gets: the frame rate measured over the
    // first level can lower the level's own count, never raise it.
    static int computer_car_count(int listed);

    static void describe(Description<game_starter>& d);

private:
    void spawn_player_car(const GameObject& at);
    static void apply_upgrades(VehicleController& controller, int vehicle);
    void place_player_on_grid(const Vehicle_LevelScript& record);
    void spawn_computer_cars(const Vehicle_LevelScript& record);
};

}  // namespace velkaro
