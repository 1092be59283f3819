#include "taxi/stay_inside_minimap.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engine.hpp"
#include "state/tags.hpp"

namespace velkaro {

VELKARO_COMPONENT(Stay_Inside_Minimap);

void Stay_Inside_Minimap::on_start() { MinimapCam = find_with_tag(tags::minimap_cam); }

void Stay_Inside_Minimap::on_update() {
    GameObject* marked = object().parent();
    if (!marked) return;
    TempV3 = marked->position();
    TempV3.y = object().position().y;
    object().set_position(TempV3);
}

// The square is aligned with the world's axes, not with the turning map.
// The marker turns with the map, so its picture stands upright on it.
void Stay_Inside_Minimap::on_late_update() {
    GameObject* camera = MinimapCam.get();
    if (!camera) return;
    const Vec3 centre = camera->position();
    TempV3 = object().position();
    TempV3.x = std::clamp(TempV3.x, centre.x - MinimapSize, centre.x + MinimapSize);
    TempV3.z = std::clamp(TempV3.z, centre.z - MinimapSize, centre.z + MinimapSize);
    object().set_position(TempV3);
    // Looking straight down, the camera's up is the map's top on the ground.
    const Vec3 top = camera->up();
    object().set_euler_angles({0.f, heading_degrees(top), 0.f});
}

}  // namespace velkaro
