// The tags the game's objects carry in the scene files, one name each, so
// that a misspelt tag is a compile error rather than an object never found.
#pragma once

namespace velkaro::tags {

inline constexpr char ads_obj[] = "ads_obj";
inline constexpr char ai_path[] = "ai_path";
// Several objects may carry this tag; Minimap_Cam_Script goes through them and keeps one whose
// CarStatus marks the player's car.
inline constexpr char car[] = "car";
// The tags follow no single style of capitals; keep each spelled as the scene files have it.
inline constexpr char car_level[] = "Car_Level";
inline constexpr char career_manager[] = "Career_Manager";
inline constexpr char characters[] = "characters";
inline constexpr char custom_banner[] = "custom_banner";
inline constexpr char custom_banner_timer[] = "custom_banner_timer";
inline constexpr char enemy_soldier[] = "enemy_soldier";
inline constexpr char env[] = "env";
// Its object carries the FadeManager that Taxi_Manager uses; without one the fade is skipped.
inline constexpr char fade_manager[] = "fade_manager";
// Its object carries game_starter, through which the arrow and the taxi code reach the player's
// car.
inline constexpr char gamestarter[] = "gamestarter";
inline constexpr char garage_point[] = "Garage_Point";
inline constexpr char ingame_music[] = "ingame_music";
// Taxi_Manager expects both GameManager and InGameGUI on this object.
inline constexpr char ingamegui[] = "ingamegui";
inline constexpr char interactive_sound[] = "interactive_sound";
inline constexpr char level_point[] = "Level_Point";
inline constexpr char lose[] = "lose";
inline constexpr char main_camera[] = "MainCamera";
// Stay_Inside_Minimap looks this up once, at start; without it markers are not held at the border.
inline constexpr char minimap_cam[] = "MiniMap_Cam";
inline constexpr char nos_obj[] = "Nos_Obj";
inline constexpr char obstacle[] = "obstacle";
inline constexpr char passenger_destination[] = "Passenger_Destination";
inline constexpr char passenger_point[] = "Passenger_Point";
inline constexpr char player[] = "Player";
inline constexpr char player_fly[] = "player_fly";
inline constexpr char taxi_manager[] = "Taxi_Manager";
inline constexpr char touch_controls[] = "touch_controls";
inline constexpr char vehicle_camera[] = "vehicle_camera";
inline constexpr char win[] = "win";

}  // namespace velkaro::tags
