// Stand-ins beside the components under test: one writes down the messages
// the interface object hears, one notes the fog each camera draws with, one
// animates the passenger figures.
#pragma once
#include <string>
#include <vector>

#include "platform/animator.hpp"
#include "platform/component.hpp"
#include "platform/game_object.hpp"
#include "platform/reflection.hpp"
#include "platform/render_settings.hpp"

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

// Placed after the camera's own components, so it sees the settings the camera draws with.
class FogProbe final : public Component {
public:
    std::vector<bool> fog_when_drawn;

    void on_pre_render() override { fog_when_drawn.push_back(render_settings().fog); }

    static void describe(Description<FogProbe>&) {}
};

// Gives a passenger figure its animator's moves, standing until "walk" makes
// it walk. Built here rather than read from a file: the animator file reader
// loses the "triggers" of its states.
class FigureMoves final : public Component {
public:
    void on_create() override;

    static void describe(Description<FigureMoves>&) {}
};

}  // namespace velkaro::test
