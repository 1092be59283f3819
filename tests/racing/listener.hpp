// Writes down the messages a race sends to the objects around it: the
// interface's results side and the scene controller.
#pragma once
#include <string>
#include <vector>

#include "platform/component.hpp"
#include "platform/reflection.hpp"

namespace velkaro::test {

class Listener final : public Component {
public:
    std::vector<std::string> heard;

    void game_is_ended(bool won) { heard.push_back(won ? "won" : "lost"); }
    void start_Engine() { heard.push_back("start_Engine"); }

    static void describe(Description<Listener>& d) {
        d.operation("game_is_ended", &Listener::game_is_ended).operation("start_Engine", &Listener::start_Engine);
    }
};

}  // namespace velkaro::test
