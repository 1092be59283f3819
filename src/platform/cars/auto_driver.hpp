// A bot at the player's controls: it follows the circuit's path points and
// works the same stick a player would (the "Horizontal" and "Vertical" axes
// of the input), so a race can be played to its end without hands. It
// passes a slower car ahead by moving out to the side with more room. The
// console switches it on and off ("autodrive on|off").
#pragma once
#include <memory>
#include <string>

#include "platform/component.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class PathDriver;

class AutoDriver final : public Component {
public:
    float max_speed = 400.f;         // km/h; the car's own top speed caps it too
    std::string rivals_tag = "car";  // the cars it passes

    void on_fixed_update() override;
    void on_disable() override;
    void on_destroy() override;

    static void describe(Description<AutoDriver>& d) {
        d.field("max_speed", &AutoDriver::max_speed).field("rivals_tag", &AutoDriver::rivals_tag);
    }

    AutoDriver();
    ~AutoDriver() override;

private:
    // The side offset to drive at: out beside the nearest car in the way, back to the path once clear.
    float wanted_lane() const;

    std::unique_ptr<PathDriver> driver_;
    float lane_ = 0.f;
    const void* driven_model_ = nullptr;
};

}  // namespace velkaro
