// A bot at the player's controls: it follows the circuit's path points and
// works the same stick a player would (the "Horizontal" and "Vertical" axes
// of the input), so a race can be played to its end without hands. The
// console switches it on and off ("autodrive on|off").
#pragma once
#include <memory>

#include "platform/component.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class PathDriver;

class AutoDriver final : public Component {
public:
    float max_speed = 400.f;  // km/h; the car's own top speed caps it too

    void on_fixed_update() override;
    void on_disable() override;
    void on_destroy() override;

    static void describe(Description<AutoDriver>& d) { d.field("max_speed", &AutoDriver::max_speed); }

    AutoDriver();
    ~AutoDriver() override;

private:
    std::unique_ptr<PathDriver> driver_;
    const void* driven_model_ = nullptr;
};

}  // namespace velkaro
