/*
 * Finds the player's car once at start, then follows it after each frame's updates, and switches
 * the shared fog setting off around its own rendering.
 */
#include "taxi/minimap_cam_script.hpp"

#include "platform/engine.hpp"
#include "platform/render_settings.hpp"
#include "scene/car_status.hpp"
#include "state/tags.hpp"

namespace velkaro {

VELKARO_COMPONENT(Minimap_Cam_Script);

// With several player cars tagged, the last one found wins.
void Minimap_Cam_Script::on_start() {
    doWeHaveFogInScene = render_settings().fog;
    for (GameObject* car : engine().find_all_with_tag(tags::car))
        if (auto* status = car->get_component<CarStatus>(); status && status->_is_Player_Car) player_obj = car;
}

// A car destroyed later (the return from a career race) leaves the camera where it was.
void Minimap_Cam_Script::on_late_update() {
    GameObject* car = player_obj.get();
    if (!car) return;
    const Vec3 at = car->position();
    object().set_position({at.x, at.y + height_above_car, at.z});
    // Pitch 90 looks straight down; the car's yaw turns the map.
    object().set_euler_angles({90.f, car->euler_angles().y, 0.f});
}

void Minimap_Cam_Script::on_pre_render() { render_settings().fog = false; }

// Puts back the value read at start, so a fog change made since then is overwritten.
void Minimap_Cam_Script::on_post_render() { render_settings().fog = doWeHaveFogInScene; }

}  // namespace velkaro
