// Writes down the outcomes the interface object hears.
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

    static void describe(Description<Heard>& d) { d.operation("game_is_ended", &Heard::game_is_ended); }
};

}  // namespace velkaro::test
