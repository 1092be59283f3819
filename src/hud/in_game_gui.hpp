// The in-game interface controller of a gameplay scene, on the interface
// object (tag "ingamegui", beside the game-end arbiter). It drives the
// heads-up display while the player drives: the taxi timer, lap and place
// texts, the widgets that swap between free driving and racing, the
// wrong-way warning, the nitro button, the garage's vehicle panel, the
// language panel, the one-time tip and the control-scheme ticks. It also
// pauses and leaves play, shows the results and pays the coins of a game,
// and offers the consumable items.
#pragma once
#include <string>
#include <vector>

#include "platform/component.hpp"
#include "platform/handle.hpp"
#include "platform/reflection.hpp"
#include "platform/sequence.hpp"
#include "platform/ui.hpp"
#include "scene/race_display.hpp"
#include "scene/vehicle_level_script.hpp"

namespace velkaro {

class AudioSourcesCollector;
class store_item_controller;

class InGameGUI final : public RaceDisplay {
public:
    // Elapsed time of a taxi mission.
    Ref<GameObject> timer;
    Ref<TextLabel> timerText;
    Ref<TextLabel> timeTaken;  // the results panel's copy
    float start_time = 0.f;    // game-clock seconds the timer counts from
    bool timer_Stopped = false;

    // Race texts.
    // The lap being driven out of the race's laps, "1/3": one text, so a
    // right-to-left layout keeps it in reading order.
    Ref<TextLabel> current_Lap;
    Ref<TextLabel> total_Laps;  // the laps alone, for a panel that shows them apart
    Ref<TextLabel> victory_Position;
    Ref<TextLabel> fail_Position;
    Ref<TextLabel> fail_coins;  // what a lost race pays
    Ref<GameObject> no_target_notice;
    std::vector<Ref<TextLabel>> player_Names;  // one standings line per place
    std::vector<Ref<GameObject>> lap_Count;    // the lap panel's "LAP" and "n/m"
    std::vector<Ref<GameObject>> lap_Goals;    // in its place: the goal of a drag, a sprint, a stunt

    std::vector<Ref<GameObject>> Race_Components;  // shown only while racing
    std::vector<Ref<GameObject>> objs_to_disable;  // free-driving widgets, hidden while racing
    Ref<GameObject> Wrong_Direction_Panel;
    Ref<Button> NOS_Button;
    Ref<GameObject> car_Selection_Panel;
    Ref<GameObject> loading_obj;
    Ref<GameObject> languages_panel;
    Ref<GameObject> tip;                         // its animator has the trigger "goback"
    std::vector<Ref<GameObject>> control_ticks;  // by control scheme 0..3

    int Mode = 0;      // 0 playing, -1 set up by the scene controller, 1 paused, 2 ended
    int level_no = 0;  // the level being played, taken at start

    // Pause and leaving play.
    Ref<GameObject> pause_panel;
    Ref<GameObject> level_success_panel;  // their animators have the trigger "continue"
    Ref<GameObject> level_fail_panel;
    Ref<GameObject> store_panel;  // the item store, answering "set_prev_panel" and "open_store_panel_no"
    Ref<AudioSourcesCollector> audio_Collector;
    std::vector<Ref<GameObject>> banners;     // house banners that Hide_Banner takes down
    std::vector<Ref<GameObject>> sound_objs;  // volume components refreshed after a toggle
    bool isMusicMute = false;                 // every scene starts unmuted, whatever is stored
    bool isSoundMute = false;

    // Results and rewards.
    bool is_game_ended = false;  // the results of this scene have been given
    bool game_status = false;    // true = won
    int level_coins = 0;         // what this game earned
    int total_coins = 0;         // the balance read at the end, plus what the results added
    Ref<TextLabel> game_end_total_coins;
    Ref<GameObject> doubled_panel;
    Ref<TextLabel> double_coins_text;
    Ref<GameObject> share_us_panel;
    Ref<GameObject> share_added_coins;
    Ref<GameObject> rate_us_check;  // the "do you like the game?" question
    Ref<GameObject> rate_us_panel;
    // The race clock, from the cars' release to the end of the game, shown on
    // the results with the level's fastest won race.
    std::vector<Ref<GameObject>> race_time_rows;  // the results' time groups: shown after a race only
    std::vector<Ref<TextLabel>> race_time_texts;  // one per results panel
    std::vector<Ref<GameObject>> best_time_rows;  // shown once the level has a best time
    std::vector<Ref<TextLabel>> best_time_texts;
    Ref<GameObject> new_best;      // "NEW BEST!" when this win beat the stored time
    float race_started_at = -1.f;  // game-clock seconds; below 0 while no race runs

    // Consumable items: the interface's copy of the stock.
    int total_air_strikes = 0;
    int total_medic_packs = 0;
    int total_grenade_packs = 0;
    int total_shields = 0;
    int total_rocket_pack = 0;
    Ref<store_item_controller> store_controller;  // the scene's one, found at start when not set
    int rocket_remaining = 0;                     // rockets left in this game
    std::vector<Ref<TextLabel>> item_Counts;      // the buttons' counts: air strikes, medic kits, grenades

    void on_create() override;
    void on_start() override;
    void on_update() override;

    // Heads-up display.
    void enable_Time();
    void update_time();
    void stop_Timer();
    // "m:ss" of a number of seconds.
    static std::string clock_text(double seconds);
    // "m:ss.cc", to the hundredth, as race times read.
    static std::string race_clock_text(double seconds);
    void update_time_gui();
    // The lap being driven out of the level's laps ("1/3" from the grid,
    // never beyond the last), or the level's goal; `curr_Lap` is laps done.
    void Update_Laps(int curr_Lap);
    // "2/3": lap 2 of 3, as every race's lap display reads.
    static std::string lap_text(int lap, int laps);
    void Set_Position_In_Victory(int pos) override;
    void Enable_Race_Components();
    void Disable_Race_Components();
    void enable_para_objs() override;
    void disable_para_objs();
    void Destroy_All_Cars();
    void Make_NOS_Interactable() override;
    void Make_NOS_Interactable_False();
    void Enable_WrongDirectionPanel();
    void Disable_WrongDirectionPanel();
    void Open_Car_Selection_Panel() override;
    void close_Car_Selection_Panel();
    void language_change();
    void language_selection_panel(int lang_id);
    void Tip_Ok_Pressed();
    void enable_Controls_Tick();
    void set_up_by_scene_controller() override;
    // Only a race of a level record is timed: taxi fares keep their own clock.
    void race_started() override;
    void show_standing_name(int place, const std::string& name) override;
    void show_wrong_way(bool wrong_way) override;

    // Pause and leaving play.
    void paused_btn_pressed();
    void resume_pressed();
    // The player turned away from the window: a race under way pauses.
    void OnApplicationPause(bool paused);
    void restart_btn_pressed();
    void home_btn_pressed();
    void next_button_pressed();
    void upgrade_button_pressed();
    void buy_button_pressed();
    void Continue_Pressed();
    void music_clicked(GameObject* button_clicked);
    void sound_clicked(GameObject* sound_btnClicked);
    void open_more_games();
    void open_privacy_link();
    void fb_pressed();
    void start_play();

    // Ad requests.
    void Show_Banner();
    void Hide_Banner();
    void show_ad_without_date_checker(const std::string& ad_is);
    void show_ad_with_date_checker(const std::string& ad_is);

    // Results and rewards.
    void game_is_ended(bool status);
    // The next race or fare of the same scene: its results will be given
    // again, and the last one's panels are put away.
    void Begin_Next_Game();
    void Mission_Success();
    void calculate_scores();
    void make_game_end_mode();
    void reward_video_add_coins();
    void share_game();
    void simple_share();
    void share_add_coins();
    void share_close_btn();
    void ok_pressed_share_added_coins();
    void ok_pressed_doubled();
    void oprn_rate_check();
    void yes_or_no(int temp);
    void check_is_heyzap_avail();
    void rate_us_pressed();
    void success_effect_completed();

    // Consumable items.
    void air_strike_pressed();
    // An item that found nothing to hit says so a moment, and is kept.
    void show_no_target();
    void hide_no_target();
    void medi_kit_pressed();
    void grenade_pressed();
    void rocket_launcher_used();
    void set_item_values();
    // The item controller's counts; five numbers, so not an operation by name.
    void set_items_gui_values(int air_strike_value, int medic_pack_value, int shield_count_value, int rocket,
                              int grenade);
    void refresh_values();
    void check_for_rockets();

    static void describe(Description<InGameGUI>& d);

private:
    void set_nos_interactable(bool interactable);
    // The entry of lap_Goals for a kind of level, -1 for levels raced by laps.
    static int lap_goal_of(LevelType type);
    Sequence put_tip_away();
    // A tip the player left standing goes by itself after a few seconds of
    // driving (it comes back next time until its button is pressed).
    void let_tip_go_by_itself();
    void send_tip_off();
    bool player_is_driving() const;
    float tip_driving_seconds_ = 0.f;
    bool tip_leaving_ = false;
    Sequence put_results_away();
    void leave_for_main_menu();
    // This scene races levels and has a level numbered `level`.
    static bool has_level_race(int level);
    void toggle_loudness(bool& muted, void (*store)(float), GameObject* button, const char* picture_message);
    void pay_for_win();
    void show_race_time();
    // Opens the item store on `page` when `stock` is empty; true when there is stock.
    bool stock_or_store(int stock, int page);
};

}  // namespace velkaro
