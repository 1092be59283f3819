// Reports a completed level each time its panel shows: "Level_Complete" with the
// chosen level, then "frame_rate" with the run's average frame rate.
#pragma once
#include "platform/component.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class level_complete_analytics final : public Component {
public:
    void on_enable() override;
    static void describe(Description<level_complete_analytics>&) {}
};

}  // namespace velkaro
