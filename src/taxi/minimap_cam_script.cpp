#include "taxi/minimap_cam_script.hpp"

#include "platform/engine.hpp"
#include "platform/render_settings.hpp"
#include "scene/car_status.hpp"
#include "state/tags.hpp"

namespace velkaro {

VELKARO_COMPONENT(Minimap_Cam_Script);

namespace {

// The last car tagged "car" that says it is the player's, or null.
GameObject* find_player_car() {
    GameObject* found = nullptr;
    for (GameObject* car : engine().find_all_with_tag(tags::car))
        if (auto* status = car->get_component<CarStatus>(); status && status->_is_Player_Car) found = car;
    return found;
}

}  // namespace

void Minimap_Cam_Script::on_start() {
    doWeHaveFogInScene = render_settings().fog;
    player_obj = find_player_car();
}

// A career race puts a new player's car in the city when it ends: the map
// takes it up rather than stay over the place the old one was destroyed.
void Minimap_Cam_Script::on_late_update() {
    if (!player_obj) player_obj = find_player_car();
    GameObject* car = player_obj.get();
    if (!car) return;
    const Vec3 at = car->position();
    object().set_position({at.x, at.y + height_above_car, at.z});
    object().set_euler_angles({90.f, car->euler_angles().y, 0.f});
}

void Minimap_Cam_Script::on_pre_render() { render_settings().fog = false; }

void Minimap_Cam_Script::on_post_render() { render_settings().fog = doWeHaveFogInScene; }

}  // namespace velkaro
