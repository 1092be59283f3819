#include "platform/services/register_types.hpp"

namespace velkaro {

// Each defined beside its class by VELKARO_COMPONENT.
void register_AdService_type();
void register_TestAdScreen_type();

void register_services_types() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    register_AdService_type();
    register_TestAdScreen_type();
}

}  // namespace velkaro
