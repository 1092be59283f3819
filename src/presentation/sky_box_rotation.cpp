#include "presentation/sky_box_rotation.hpp"

#include "platform/engine.hpp"
#include "platform/render_settings.hpp"
#include "presentation/texture_scrolling.hpp"

namespace velkaro {

VELKARO_COMPONENT(sky_box_rotation);

namespace {
constexpr float kFastest = 3.5f;  // degrees a second either way
}

void sky_box_rotation::on_start() {
    speed = engine().random().range(-kFastest, kFastest);
    RenderSettings& look = render_settings();
    // Its own copy: the shared sky material of other scenes stays as it is.
    if (look.skybox) look.skybox = std::make_shared<Material>(*look.skybox);
    sky = look.skybox;
}

void sky_box_rotation::on_update() {
    if (sky) sky->set_float("_Rotation", scenery_time() * speed);
}

}  // namespace velkaro
