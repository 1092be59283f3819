// The names of the messages the game sends and of the operations it calls
// later by name, one name each, so that a misspelt message is a compile error
// rather than a message nobody answers. Each is grouped by who answers it.
#pragma once

namespace velkaro::messages {

// The scene controller and the end of a game.
inline constexpr char start_engine[] = "start_Engine";
inline constexpr char instantiate_cars[] = "Instantiate_Cars";
inline constexpr char player_won[] = "player_won";
inline constexpr char game_is_ended[] = "game_is_ended";
inline constexpr char race_finished[] = "RaceFinished";
inline constexpr char select_control_scheme[] = "select_control_scheme";

// The career and taxi managers.
inline constexpr char start_race[] = "Start_Race";
inline constexpr char back_to_city[] = "Back_To_City";
inline constexpr char show_destination[] = "Show_Destination";
inline constexpr char end_taxi_game[] = "End_Taxi_Game";
inline constexpr char next_fare[] = "Next_Fare";

// The in-game interface and the items in play.
inline constexpr char make_game_end_mode[] = "make_game_end_mode";
inline constexpr char update_time_gui[] = "update_time_gui";
inline constexpr char success_effect_completed[] = "success_effect_completed";
inline constexpr char reward_video_add_coins[] = "reward_video_add_coins";
inline constexpr char air_strike[] = "Air_Strike";
inline constexpr char grenade[] = "Grenade";
inline constexpr char use_medic_kit[] = "use_medic_kit";
inline constexpr char fizzle[] = "Fizzle";

// The loading panel, the menus' panels and the selections.
inline constexpr char start_loading[] = "start_loading";
inline constexpr char start_loading_loaded[] = "start_loading_loaded";
inline constexpr char set_prev_panel[] = "set_prev_panel";
inline constexpr char open_store_panel_no[] = "open_store_panel_no";
inline constexpr char play_btn_pressed[] = "play_btn_pressed";
inline constexpr char ok_pressed[] = "ok_pressed";
inline constexpr char back_pressed[] = "back_pressed";
inline constexpr char set_next_scene[] = "set_next_scene";
inline constexpr char upgrade_weapon[] = "upgrade_weapon";
inline constexpr char set_game_data_values[] = "set_game_data_values";
inline constexpr char show_total_coins[] = "show_total_coins";

// Sound and music.
inline constexpr char click[] = "Click";
inline constexpr char change_music[] = "change_music";
inline constexpr char lose_music[] = "lose_music";
inline constexpr char play_environment[] = "play_environment";
inline constexpr char play_mission_accomplished[] = "play_mission_accomplished";
inline constexpr char show_stored_loudness[] = "show_stored_loudness";

// Pictures, texts and cameras.
inline constexpr char sprite_swap[] = "sprite_swap";
inline constexpr char sprite_swap2[] = "sprite_swap2";
inline constexpr char change_tex[] = "change_tex";
inline constexpr char refresh_text[] = "refresh_text";
inline constexpr char cast_forward_ray[] = "cast_forward_ray";

// Ads: the house banner, and the object tagged "ads_obj".
inline constexpr char screen_change[] = "screen_change";
inline constexpr char show_banner[] = "show_banner";
inline constexpr char hide_banner[] = "hide_banner";

}  // namespace velkaro::messages
