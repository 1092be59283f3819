// A stand-in on the interface object of a test scene: it writes down the
// outcomes and ticks it is told about. Each test program that uses it
// registers it once (VELKARO_COMPONENT(Heard)).
#pragma once
#include <string>
#include <vector>

#include "platform/component.hpp"
#include "platform/reflection.hpp"

namespace velkaro::test {

class Heard final : public Component {
public:
    std::vector<std::string> heard;

    void game_is_ended(bool won) { heard.push_back(won ? "won" : "lost"); }
    void update_time_gui() { heard.push_back("tick"); }

    int count(const std::string& what) const {
        int n = 0;
        for (const auto& h : heard) n += h == what;
        return n;
    }

    static void describe(Description<Heard>& d) {
        d.operation("game_is_ended", &Heard::game_is_ended).operation("update_time_gui", &Heard::update_time_gui);
    }
};

}  // namespace velkaro::test
