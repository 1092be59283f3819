// A stand-in for whatever a component under test talks to by message: it
// answers every message the game sends by name and writes each down in
// order, as "name" or "name argument" (a bool as true or false, an object by
// its name). Switching it on and off goes to a list of its own. Every test
// program registers it, through register_support_types().
#pragma once
#include <string>
#include <vector>

#include "platform/component.hpp"
#include "platform/game_object.hpp"
#include "platform/reflection.hpp"
#include "state/messages.hpp"

namespace velkaro::test {

// Each message name is bound in describe() to its own instance of hear or hear_with. A handler is
// not told which message called it, so the name travels as a template argument and ends up in
// `heard`.
class MessageSpy final : public Component {
public:
    // Grows for the life of the component; a test interested only in later messages clears it
    // first.
    std::vector<std::string> heard;
    std::vector<std::string> switched;  // "enabled", "disabled"

    // Compares whole entries, argument included: with "a 1", "a 2", "a 1" in `heard`, count("a 1")
    // is 2 and count("a") is 0.
    int count(const std::string& what) const {
        int n = 0;
        for (const auto& h : heard) n += h == what;
        return n;
    }

    // Kept out of `heard`, so a test comparing the full message order is not upset by the object
    // being switched on or off.
    void on_enable() override { switched.emplace_back("enabled"); }
    void on_disable() override { switched.emplace_back("disabled"); }

    // A message without an entry here has no operation on the spy and leaves no trace in `heard`.
    // The type given to hear_with is the handler's parameter type and also picks the text()
    // overload that writes it down.
    static void describe(Description<MessageSpy>& d) {
        namespace m = messages;
        using S = MessageSpy;
        d.operation(m::start_engine, &S::hear<m::start_engine>)
            .operation(m::player_won, &S::hear<m::player_won>)
            .operation(m::game_is_ended, &S::hear_with<m::game_is_ended, bool>)
            .operation(m::race_finished, &S::hear_with<m::race_finished, int>)
            .operation(m::select_control_scheme, &S::hear_with<m::select_control_scheme, int>)
            .operation(m::start_race, &S::hear_with<m::start_race, int>)
            .operation(m::back_to_city, &S::hear<m::back_to_city>)
            .operation(m::show_destination, &S::hear_with<m::show_destination, int>)
            .operation(m::end_taxi_game, &S::hear<m::end_taxi_game>)
            .operation(m::next_fare, &S::hear<m::next_fare>)
            .operation(m::update_time_gui, &S::hear<m::update_time_gui>)
            .operation(m::success_effect_completed, &S::hear<m::success_effect_completed>)
            .operation(m::reward_video_add_coins, &S::hear<m::reward_video_add_coins>)
            .operation(m::air_strike, &S::hear<m::air_strike>)
            .operation(m::grenade, &S::hear<m::grenade>)
            .operation(m::use_medic_kit, &S::hear<m::use_medic_kit>)
            .operation(m::start_loading, &S::hear_with<m::start_loading, std::string>)
            .operation(m::start_loading_loaded, &S::hear<m::start_loading_loaded>)
            .operation(m::set_prev_panel, &S::hear_with<m::set_prev_panel, GameObject*>)
            .operation(m::open_store_panel_no, &S::hear_with<m::open_store_panel_no, int>)
            .operation(m::play_btn_pressed, &S::hear<m::play_btn_pressed>)
            .operation(m::ok_pressed, &S::hear<m::ok_pressed>)
            .operation(m::back_pressed, &S::hear<m::back_pressed>)
            .operation(m::set_next_scene, &S::hear_with<m::set_next_scene, std::string>)
            .operation(m::upgrade_weapon, &S::hear_with<m::upgrade_weapon, int>)
            .operation(m::set_game_data_values, &S::hear<m::set_game_data_values>)
            .operation(m::show_total_coins, &S::hear<m::show_total_coins>)
            .operation(m::click, &S::hear<m::click>)
            .operation(m::change_music, &S::hear_with<m::change_music, int>)
            .operation(m::play_mission_accomplished, &S::hear<m::play_mission_accomplished>)
            .operation(m::show_stored_loudness, &S::hear<m::show_stored_loudness>)
            .operation(m::sprite_swap, &S::hear<m::sprite_swap>)
            .operation(m::sprite_swap2, &S::hear<m::sprite_swap2>)
            .operation(m::change_tex, &S::hear_with<m::change_tex, int>)
            .operation(m::refresh_text, &S::hear<m::refresh_text>)
            .operation(m::screen_change, &S::hear<m::screen_change>)
            .operation(m::show_banner, &S::hear_with<m::show_banner, std::string>)
            .operation(m::hide_banner, &S::hear<m::hide_banner>);
    }

private:
    // Name must be a named constant with static storage, since a string literal cannot be a
    // template argument.
    template <const char* Name>
    void hear() {
        heard.emplace_back(Name);
    }
    template <const char* Name, class A>
    void hear_with(A argument) {
        // The space is added whatever the argument, so an empty string leaves the name with a
        // trailing space.
        heard.push_back(std::string(Name) + " " + text(argument));
    }

    // Overloads are chosen at compile time. A plain const char* would land here and read "true",
    // because pointer to bool is preferred over building a std::string; text messages are
    // therefore bound with std::string.
    static std::string text(bool b) { return b ? "true" : "false"; }
    static std::string text(int i) { return std::to_string(i); }
    static std::string text(const std::string& s) { return s; }
    // A null object is written as "none". The name is copied when the message arrives, so renaming
    // or destroying the object later does not change the entry.
    static std::string text(GameObject* o) { return o ? o->name() : "none"; }
};

// Puts the test programs' shared components into the type registry, once.
void register_support_types();

}  // namespace velkaro::test
