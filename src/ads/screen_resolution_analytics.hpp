// Reports the screen's size when its object starts: "ScreenResolution " (with its
// trailing space) with "Width*Height" such as "1280x720".
#pragma once
#include "platform/component.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class screen_resolution_analytics final : public Component {
public:
    void on_start() override;
    static void describe(Description<screen_resolution_analytics>&) {}
};

}  // namespace velkaro
