/*
 * Calls the registration functions declared here from one entry point that does its work only the
 * first time.
 */
#include "platform/cars/register_types.hpp"

namespace velkaro {

// Each defined beside its class by VELKARO_COMPONENT.
void register_AiDriverComponent_type();
void register_AutoDriver_type();
void register_ChaseCamera_type();
void register_Dashboard_type();
void register_TouchControls_type();
void register_TouchControlsSetting_type();
void register_VehicleController_type();

void register_cars_types() {
    static bool registered = false;
    if (registered) return;
    // Set before the calls, so that a second call, even one made during registration, returns at
    // once.
    registered = true;
    register_AiDriverComponent_type();
    register_AutoDriver_type();
    register_ChaseCamera_type();
    register_Dashboard_type();
    register_TouchControls_type();
    register_TouchControlsSetting_type();
    register_VehicleController_type();
}

}  // namespace velkaro
