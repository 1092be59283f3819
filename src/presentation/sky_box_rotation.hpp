// Turns the scene's sky slowly about the vertical: at the start it draws a
// speed between -3.5 and 3.5 degrees a second (the scene's value gives way)
// and turns its own copy of the sky material by time × speed.
#pragma once
#include <memory>

#include "platform/assets.hpp"
#include "platform/component.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class sky_box_rotation final : public Component {
public:
    float speed = 0.f;
    std::shared_ptr<Material> sky;  // the scene's, taken at the start

    void on_start() override;
    void on_update() override;

    static void describe(Description<sky_box_rotation>& d) { d.field("speed", &sky_box_rotation::speed); }
};

}  // namespace velkaro
