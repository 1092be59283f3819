// Moves a texture across its surface with the game clock (signs, flags,
// water, conveyor stripes): the offset is time × speed along each axis. Each
// object scrolls its own copy of its material.
#pragma once
#include <string>

#include "platform/math.hpp"

namespace velkaro {

class GameObject;

// Sets the named texture offset of the object's own material; nothing
// without a mesh renderer.
void set_texture_offset(GameObject& object, const std::string& texture, Vec2 offset);
// Game seconds since the run began.
float scenery_time();

}  // namespace velkaro
