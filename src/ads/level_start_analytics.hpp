// Reports the start of a level: "Level_Start" with the chosen level, when its object starts.
#pragma once
#include "platform/component.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class level_Start_analytics final : public Component {
public:
    void on_start() override;
    static void describe(Description<level_Start_analytics>&) {}
};

}  // namespace velkaro
