/*
 * Enters the taxi components and one cross-scene flag in their registries; the first call does the
 * work and later ones return at once.
 */
#include "taxi/register_types.hpp"

namespace velkaro {

// Each defined beside its class by VELKARO_COMPONENT and VELKARO_STATIC.
void register_dest_positions_type();
void register_Minimap_Cam_Script_type();
void register_Stay_Inside_Minimap_type();
void register_Target_Arrow_type();
void register_Taxi_Manager_type();
void register_time_controller_type();
void register_Taxi_Manager_psngr_picked_static();

// Without the guard, a repeat call would record psngr_picked's current value as the one a reset
// restores.
void register_taxi_types() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    register_dest_positions_type();
    register_Minimap_Cam_Script_type();
    register_Stay_Inside_Minimap_type();
    register_Target_Arrow_type();
    register_Taxi_Manager_type();
    register_time_controller_type();
    register_Taxi_Manager_psngr_picked_static();
}

}  // namespace velkaro
