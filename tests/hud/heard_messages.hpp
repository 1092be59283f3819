// Writes down, as "name argument", every message the interface sends to the
// object it sits on: the loading panel, the store, the ad service, the
// music, a toggle's picture, the player and the item picker.
#pragma once
#include <string>
#include <vector>

#include "platform/component.hpp"
#include "platform/reflection.hpp"

namespace velkaro::test {

class HeardMessages final : public Component {
public:
    std::vector<std::string> heard;

    void start_loading(std::string scene) { heard.push_back("start_loading " + scene); }
    void start_loading_loaded() { heard.push_back("start_loading_loaded"); }
    void set_prev_panel(GameObject* panel);
    void open_store_panel_no(int page) { heard.push_back("open_store_panel_no " + std::to_string(page)); }
    void sprite_swap() { heard.push_back("sprite_swap"); }
    void sprite_swap2() { heard.push_back("sprite_swap2"); }
    void change_music(int track) { heard.push_back("change_music " + std::to_string(track)); }
    void show_banner(std::string kind) { heard.push_back("show_banner " + kind); }
    void hide_banner() { heard.push_back("hide_banner"); }
    void show_interstitial(std::string network) { heard.push_back("show_interstitial " + network); }
    void use_medic_kit() { heard.push_back("use_medic_kit"); }
    void Grenade() { heard.push_back("Grenade"); }

    static void describe(Description<HeardMessages>& d);
};

}  // namespace velkaro::test
