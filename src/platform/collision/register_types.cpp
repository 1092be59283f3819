/*
 * Hands each collision component type to its registration function. A static flag, set before the
 * first of them runs, turns later calls into no-ops, so several callers may ask for it.
 */
#include "platform/collision/register_types.hpp"

namespace velkaro {

// Each defined beside its class by VELKARO_COMPONENT.
void register_BoxCollider_type();
void register_CapsuleCollider_type();
void register_MeshCollider_type();
void register_Rigidbody_type();
void register_SphereCollider_type();

void register_collision_types() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    register_BoxCollider_type();
    register_CapsuleCollider_type();
    register_MeshCollider_type();
    register_Rigidbody_type();
    register_SphereCollider_type();
}

}  // namespace velkaro
