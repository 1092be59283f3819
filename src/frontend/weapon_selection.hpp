// The vehicle selection panel: pages through the vehicles, buys a locked one
// with coins, makes one the selected vehicle, opens its upgrade page and
// starts the game. Vehicles are numbered from 1 by their place in `guns`.
#pragma once
#include <string>
#include <vector>

#include "platform/component.hpp"
#include "platform/handle.hpp"
#include "platform/reflection.hpp"
#include "platform/ui.hpp"

namespace velkaro {

class characer_selection_env;

class weapon_selection final : public Component {
public:
    std::vector<Ref<GameObject>> guns;  // index n: the entry of vehicle n; 0: shown for number 0
    Ref<characer_selection_env> cars_Obj;
    Ref<GameObject> level_Selection_Panel;  // reopened by back
    Ref<GameObject> not_enough_coinobj;
    Ref<GameObject> loading_panel;
    Ref<GameObject> upgrade_panel;
    int total_weapons = 3;
    int current_weapon = 0;
    Ref<GameObject> main_menu;
    Ref<TextLabel> total_coins_text;
    Ref<GameObject> weapon_selections;
    // The gameplay scene the start button loads: "2" the city career, "3" taxi fares.
    std::string next_scene = "2";

    void on_create() override;
    void on_enable() override;

    // Without an argument: the next vehicle. With a number: that vehicle
    // (1 when above the last), leaving the showroom as it is.
    void next_weapon_btn_click(const std::string& wep_no);
    void prev_weapon_btn_click();
    void buy_weapon(GameObject* coins_req);
    void set_game_data_values();
    void upgrade_weapon(int weapon_num);
    void next_pressed();
    // Which gameplay scene the start button loads (the way the garage was reached).
    void set_next_scene(const std::string& scene) { next_scene = scene; }
    void back_pressed();
    void rate_us_pressed();
    void show_total_coins();
    void activate_weapon();
    void disable_all();

    static void describe(Description<weapon_selection>& d);

private:
    void show_entry(int n, bool shown);
};

}  // namespace velkaro
