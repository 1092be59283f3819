// The item store panel (tag "store"): tabs of medic packs, air strikes and
// grenades bought with coins. It opens over a menu panel in the main menu and over the
// game in a gameplay scene, where it keeps the game paused while it is open.
// Too few coins hand over to the not-enough-coins panel.
#pragma once
#include <string>
#include <vector>

#include "platform/component.hpp"
#include "platform/handle.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class store_selection final : public Component {
public:
    Ref<GameObject> nec_panel;
    std::vector<Ref<GameObject>> store_item_active = std::vector<Ref<GameObject>>(4);  // the tabs
    int panel_to_activate = 0;  // the tab shown when the store starts
    bool is_game_play = false;  // known from the store's start on
    int total_coins = 0;
    int total_medi_pack = 0;
    int total_air_strike_pack = 0;
    int total_rocket_pack = 0;
    Ref<GameObject> prev_panel;  // shown again when the store closes
    Ref<GameObject> prev_panel_1;

    void on_start() override;
    void on_enable() override;
    void on_disable() override;

    void buy_medic_pack(GameObject* obj_clicked);
    void buy_air_strike_pack(GameObject* obj_clicked);
    void buy_grenade_pack(GameObject* obj_clicked);
    void button_item_clicked(int no);
    void open_store_panel_no(int temp);
    void play_btn_pressed();
    void back_pressed();
    void back_simple();
    void header_off();
    void set_prev_panel(GameObject* obj);
    void set_prev_1_panel(GameObject* obj);
    void prev_panel_store(GameObject* obj);
    void prev_panel_1_store(GameObject* obj);
    void open_nec_panel();
    void show_values_function();
    void get_count_of_items();

    static void describe(Description<store_selection>& d);

private:
    void buy_pack(GameObject* obj_clicked, const char* count_key);
    void hand_over_to_nec_panel();
    void show_tab(int no);
    void close();
    bool game_has_ended() const;
};

}  // namespace velkaro
