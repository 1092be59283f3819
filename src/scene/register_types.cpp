/*
 * Registers the scene's component types and static fields with reflection through a single call.
 * The functions it runs are defined in other source files, so they are declared here by hand and
 * then called, types first and statics after. A local flag lets the work happen once, however
 * often register_scene_types is called. A new component or static needs both a declaration and a
 * call; with the declaration alone it stays unregistered.
 */
#include "scene/register_types.hpp"

namespace velkaro {

// Each defined beside its class by VELKARO_COMPONENT and VELKARO_STATIC.
void register_AI_Cars_Container_type();
void register_array_start_pos_type();
void register_Car_Level_Fail_Complete_type();
void register_CarStatus_type();
void register_env_start_meta_type();
void register_game_starter_type();
void register_GameManager_type();
void register_GeneralEndOfRaceListener_type();
void register_level_complete_check_type();
void register_Level_PointScript_type();
void register_Level_Start_Position_type();
void register_Vehicle_ENV_Script_type();
void register_Vehicle_LevelScript_type();
void register_WayPoint_type();
void register_wayPoints_Container_type();
// The names of these functions join class and field: GameManager and music_volume give
// register_GameManager_music_volume_static. A declaration that matches no definition still
// compiles, and its call then fails at link time.
void register_game_starter_is_Race_Begin_static();
void register_GameManager_car_control_type_static();
void register_GameManager_heli_destroyed_static();
void register_GameManager_humvee_destroyed_static();
void register_GameManager_music_volume_static();
void register_GameManager_soldier_killed_static();
void register_GameManager_sound_volume_static();
void register_GameManager_waves_completed_static();
void register_GameManager_weapon_upgrade_no_static();

void register_scene_types() {
    static bool registered = false;
    if (registered) return;
    // Set before the calls rather than after them, so a nested call would return as well.
    registered = true;
    register_AI_Cars_Container_type();
    register_array_start_pos_type();
    register_Car_Level_Fail_Complete_type();
    register_CarStatus_type();
    register_env_start_meta_type();
    register_game_starter_type();
    register_GameManager_type();
    register_GeneralEndOfRaceListener_type();
    register_level_complete_check_type();
    register_Level_PointScript_type();
    register_Level_Start_Position_type();
    register_Vehicle_ENV_Script_type();
    register_Vehicle_LevelScript_type();
    register_WayPoint_type();
    register_wayPoints_Container_type();
    register_game_starter_is_Race_Begin_static();
    register_GameManager_car_control_type_static();
    register_GameManager_heli_destroyed_static();
    register_GameManager_humvee_destroyed_static();
    register_GameManager_music_volume_static();
    register_GameManager_soldier_killed_static();
    register_GameManager_sound_volume_static();
    register_GameManager_waves_completed_static();
    register_GameManager_weapon_upgrade_no_static();
}

}  // namespace velkaro
