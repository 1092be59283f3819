/*
 * Registers the racing components by calling one function per class. The functions are declared by
 * hand, so a new component needs both a declaration and a call here. Only the first call of
 * register_racing_types does the work; a static flag turns later ones away.
 */
#include "racing/register_types.hpp"

namespace velkaro {

// Each defined beside its class by VELKARO_COMPONENT.
void register_CareerMode_Manager_type();
void register_car_effects_type();
void register_car_recovery_type();
void register_carsPositionBars_type();
void register_Classic_Race_Manager_type();
void register_computer_car_pace_type();
void register_Computer_Car_Script_type();
void register_Custom_AI_Car_type();
void register_GeneralEndOfRace_type();
void register_lap_script_type();
void register_Level_Start_Countdown_type();
void register_player_pos_gui_type();
void register_position_sensor_type();
void register_storage_type();
void register_WayPointManager_type();

void register_racing_types() {
    static bool registered = false;
    if (registered) return;
    // Set before the registrations, so a call made from within one of them would return at once.
    registered = true;
    // A name with no matching VELKARO_COMPONENT fails at link time.
    register_CareerMode_Manager_type();
    register_car_effects_type();
    register_car_recovery_type();
    register_carsPositionBars_type();
    register_Classic_Race_Manager_type();
    register_computer_car_pace_type();
    register_Computer_Car_Script_type();
    register_Custom_AI_Car_type();
    register_GeneralEndOfRace_type();
    register_lap_script_type();
    register_Level_Start_Countdown_type();
    register_player_pos_gui_type();
    register_position_sensor_type();
    register_storage_type();
    register_WayPointManager_type();
}

}  // namespace velkaro
