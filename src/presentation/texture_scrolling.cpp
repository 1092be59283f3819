/*
 * Gives the scrolling components one way to write a texture offset and one shared clock, so
 * surfaces with equal speeds stay in step.
 */
#include "presentation/texture_scrolling.hpp"

#include "platform/engine.hpp"
#include "platform/game_object.hpp"
#include "platform/mesh_renderer.hpp"

namespace velkaro {

void set_texture_offset(GameObject& object, const std::string& texture, Vec2 offset) {
    if (MeshRenderer* mr = object.get_component<MeshRenderer>()) mr->own_material().set_texture_offset(texture, offset);
}

float scenery_time() { return float(engine().time().time); }

}  // namespace velkaro
