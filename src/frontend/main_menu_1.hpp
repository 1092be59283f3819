// The main-menu scene's one controller: it switches the menu's panels (main
// menu, languages, level selection, the selection after a level, settings
// and controls, store, not-enough-coins, exit and rating prompts), writes the
// menu's first-run defaults, picks the panel a player sees on arrival, keeps
// the screen awake in landscape, shows the bottom banner and starts the
// loading of play.
#pragma once
#include <vector>

#include "platform/component.hpp"
#include "platform/game_object.hpp"
#include "platform/handle.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class main_menu_1 final : public Component {
public:
    Ref<GameObject> main_menu_panel;
    Ref<GameObject> languages_panel;
    Ref<GameObject> level_selection_panel;
    Ref<GameObject> character_Selection;  // shown once a level is chosen
    Ref<GameObject> vehicle_Selection;    // the garage: career and taxi pass through it
    Ref<GameObject> upgrade_Panel;        // the garage's upgrade pages
    Ref<GameObject> setting_menu_panel;
    Ref<GameObject> car_Control_Panel;
    std::vector<Ref<GameObject>> control_Ticks;  // by control scheme, 0 to 3
    Ref<GameObject> rate_us_panel;
    Ref<GameObject> want_to_rate;  // "do you like the game?", on the first exit
    Ref<GameObject> adv_panel;     // shown again when backing out of the levels
    // The menu's own more-games button: it gives way once the rate button has
    // turned into one, so the menu never shows two.
    Ref<GameObject> more_games_button;
    Ref<GameObject> store_penel_play;
    Ref<GameObject> nec_panel;
    Ref<GameObject> loading_panel;
    std::vector<Ref<GameObject>> sound_objs;  // volume components refreshed after a toggle
    std::vector<Ref<GameObject>> anim;        // the menu's decorations
    static int mission_no;
    int level_no = 0;
    int levels_unlocked = 1;
    bool isMusicMute = false;
    bool isSoundMute = false;
    bool once = false;  // the exit question was asked in this visit

    void on_create() override;
    void on_enable() override;
    void on_update() override;  // Escape or a gamepad's back button: back()

    void play_btn_presssed();
    void level_btn_pressed(int level_no_pressed);
    void open_character_panel();
    void open_level_panel();
    void back_of_level_selection_pressed();
    void play_game();
    void setting_btn_pressed();
    void back_of_setting_pressed();
    void Open_Car_controls_Panel();
    void Back_Of_Car_controls_Panel();
    void controlsInSettings(int index);
    void music_clicked(GameObject* button_clicked);
    void sound_clicked(GameObject* sound_btnClicked);
    void language_change();
    void language_selection_panel(int lang_id);
    void store_open();
    void store_open_header();
    void nec_open();
    // The not-enough-coins panel's way to earn: from wherever it was opened,
    // on to the level selection.
    void race_for_coins();
    void exit();
    void exit_rate();
    // The answer to "do you like the game?": YES asks for a rating, NO is
    // stored and takes the player back to the menu.
    void yes_or_no(int temp);
    void show_pop_up();
    void quit();
    void rate_us_btn_pressed();
    void more_game_pressed();
    void open_more_games1();
    void privacy();
    void share_game();
    void Show_Banner();
    void Hide_Banner();
    // One step back from the panel in front: a prompt or the store closes,
    // a sub-panel returns to the one it came from, and on the main menu the
    // exit questions start.
    void back();

    static void describe(Description<main_menu_1>& d);

private:
    void write_menu_defaults();
    void open_garage_upgrades();
    void open_over_current(const Ref<GameObject>& panel, const char* receiver_tag,
                           const std::vector<Ref<GameObject>>& candidates);
    void toggle_loudness(bool& muted, void (*store)(float), GameObject* button, const char* picture_message);
    void show_tick(int index);
    void keep_one_more_games_button();
};

}  // namespace velkaro
