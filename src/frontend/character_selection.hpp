// The character selection: numbered characters one at a time on a small
// stage. The one shown runs off to one side, the next runs in from the
// other to the centre and plays its "PlayAnim" clip; the card below shows
// the coming one from the press on. A character is bought
// with coins and started with; its number is the selected vehicle number.
#pragma once
#include <memory>
#include <vector>

#include "platform/assets.hpp"
#include "platform/component.hpp"
#include "platform/handle.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class characer_selection_env;

class character_selection final : public Component {
public:
    std::vector<Ref<GameObject>> guns;     // index n: the interface entry of character n
    std::vector<Ref<GameObject>> Players;  // index n: the stage model; its first child animates
    std::vector<Ref<GameObject>> btns_Character;
    std::shared_ptr<Picture> Normal_Char_Sprite;
    std::shared_ptr<Picture> Selected_Char_Sprite;
    Ref<GameObject> Right_Point;  // exit and entry on the right
    Ref<GameObject> Left_Point;   // exit and entry on the left
    Ref<GameObject> Mid_Point;
    float speed = 0.f;    // units per second
    float min_Pos = 2.f;  // arrival distance along x
    Ref<GameObject> not_enough_coinobj;
    Ref<GameObject> loading_panel;
    Ref<GameObject> LevelSelectionPanel;
    bool Move_Right = false;
    bool Move_Left = false;
    bool Move_Mid = false;
    bool Cancel_Updates = false;
    Ref<GameObject> Character_Selected;
    int current_character = 0;
    int total_characters = 2;
    Ref<characer_selection_env> charac_env;
    Ref<GameObject> ads_obj;
    Ref<GameObject> MainMenu_Panel;
    Ref<GameObject> image_btns;
    Ref<GameObject> name_red_image;
    Ref<GameObject> name_black_image;
    Ref<GameObject> Character_OFF;

    void on_enable() override;
    void on_start() override { Enable_EveryThing(); }
    void on_disable() override;
    void on_update() override;

    void Next_CharacterBtn_Clicked();
    void Prev_CharacterBtn_Clicked();
    void next_character_btn_click();
    void prev_character_btn_click();
    void character_btn_click(int i);
    void Character_Btn_Clicked(int no);
    void buy_character(GameObject* coins_req);
    void set_game_data_values();
    void next_pressed(GameObject* obj);
    void next_pressed_G3(GameObject* obj);
    void back_pressed();
    void rate_us_pressed();
    void make_character_enable();
    void make_character_disable();
    void Show_FB_Banner();
    void Hide_Banner();
    void show_total_coins();
    void activate_character();
    void disable_all();
    void Disable_EveryThing();
    void Enable_EveryThing();
    void Off_All_Characters();

    static void describe(Description<character_selection>& d);

private:
    int next_number(int n) const { return n >= total_characters ? 1 : n + 1; }
    int previous_number(int n) const { return n <= 1 ? total_characters : n - 1; }
    GameObject* model(int n) const;
    void show_entry(int n, bool shown);
    void find_showroom();
    void step_towards(const GameObject& point);
    void arrive_right();
    void arrive_left();
    void arrive_mid();
    void enter_from(const GameObject* point, float yaw);
    void start_run_out(float yaw, bool& direction, int coming);
    void immediate_change(int n);
    void leave_stage();
};

}  // namespace velkaro
