// A stand-in for the controllers a gameplay scene talks to by message
// (career and taxi controllers, voice cues, touch controls, the interface's
// results side): it writes down every message it hears, in order.
#pragma once
#include <string>
#include <vector>

#include "platform/component.hpp"
#include "platform/reflection.hpp"

namespace velkaro::test {

class Probe final : public Component {
public:
    std::vector<std::string> heard;

    void on_enable() override { heard.push_back("enabled"); }
    void on_disable() override { heard.push_back("disabled"); }

    void Start_Race(int level) { heard.push_back("Start_Race(" + std::to_string(level) + ")"); }
    void Back_To_City() { heard.push_back("Back_To_City"); }
    void Show_Destination(int destination) { heard.push_back("Show_Destination(" + std::to_string(destination) + ")"); }
    void End_Taxi_Game() { heard.push_back("End_Taxi_Game"); }
    void play_mission_accomplished() { heard.push_back("play_mission_accomplished"); }
    void game_is_ended(bool won) { heard.push_back(won ? "game_is_ended(won)" : "game_is_ended(lost)"); }
    void select_control_scheme(int scheme) { heard.push_back("select_control_scheme(" + std::to_string(scheme) + ")"); }

    int count(const std::string& what) const {
        int n = 0;
        for (const auto& h : heard) n += h == what;
        return n;
    }

    static void describe(Description<Probe>& d) {
        d.operation("Start_Race", &Probe::Start_Race)
            .operation("Back_To_City", &Probe::Back_To_City)
            .operation("Show_Destination", &Probe::Show_Destination)
            .operation("End_Taxi_Game", &Probe::End_Taxi_Game)
            .operation("play_mission_accomplished", &Probe::play_mission_accomplished)
            .operation("game_is_ended", &Probe::game_is_ended)
            .operation("select_control_scheme", &Probe::select_control_scheme);
    }
};

}  // namespace velkaro::test
