// The in-game interface controller of a gameplay scene, on the interface
// object (tag "ingamegui", beside the game-end arbiter). It drives the
// heads-up display while the player drives: the taxi timer, lap and place
// texts, the widgets that swap between free driving and racing, the
// wrong-way warning, the nitro button, the garage's vehicle panel, the
// language panel, the one-time tip and the control-scheme ticks.
#pragma once
#include <vector>

#include "platform/component.hpp"
#include "platform/handle.hpp"
#include "platform/reflection.hpp"
#include "platform/sequence.hpp"
#include "platform/ui.hpp"

namespace velkaro {

class InGameGUI final : public Component {
public:
    // Elapsed time of a taxi mission.
    Ref<GameObject> timer;
    Ref<TextLabel> timerText;
    Ref<TextLabel> timeTaken;  // the results panel's copy
    float start_time = 0.f;    // game-clock seconds the timer counts from
    bool timer_Stopped = false;

    // Race texts.
    Ref<TextLabel> current_Lap;
    Ref<TextLabel> total_Laps;
    Ref<TextLabel> victory_Position;
    Ref<TextLabel> fail_Position;
    std::vector<Ref<TextLabel>> player_Names;  // one standings line per place

    std::vector<Ref<GameObject>> Race_Components;  // shown only while racing
    std::vector<Ref<GameObject>> objs_to_disable;  // free-driving widgets, hidden while racing
    Ref<GameObject> Wrong_Direction_Panel;
    Ref<Button> NOS_Button;
    Ref<GameObject> car_Selection_Panel;
    Ref<GameObject> loading_obj;
    Ref<GameObject> languages_panel;
    Ref<GameObject> tip;  // its animator has the trigger "goback"
    std::vector<Ref<GameObject>> control_ticks;  // by control scheme 0..3

    int Mode = 0;      // 0 playing, -1 set up by the scene controller, 1 paused, 2 ended
    int level_no = 0;  // the level being played, taken at start

    void on_create() override;
    void on_start() override;
    void on_update() override;

    // Heads-up display.
    void enable_Time();
    void update_time();
    void stop_Timer();
    void update_time_gui();
    void Update_Laps(int curr_Lap);
    void Set_Position_In_Victory(int pos);
    void Enable_Race_Components();
    void Disable_Race_Components();
    void enable_para_objs();
    void disable_para_objs();
    void Destroy_All_Cars();
    void Make_NOS_Interactable();
    void Make_NOS_Interactable_False();
    void Enable_WrongDirectionPanel();
    void Disable_WrongDirectionPanel();
    void Open_Car_Selection_Panel();
    void close_Car_Selection_Panel();
    void language_change();
    void language_selection_panel(int lang_id);
    void Tip_Ok_Pressed();
    void enable_Controls_Tick();

    static void describe(Description<InGameGUI>& d);

private:
    void set_nos_interactable(bool interactable);
    Sequence put_tip_away();
};

}  // namespace velkaro
