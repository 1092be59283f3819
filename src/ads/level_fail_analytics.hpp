// Reports a failed level each time its panel shows: "Level_Fail" with the chosen level.
#pragma once
#include "platform/component.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class level_fail_analytics final : public Component {
public:
    void on_enable() override;
    static void describe(Description<level_fail_analytics>&) {}
};

}  // namespace velkaro
