// One waypoint trigger of a circuit. A car ("car" tag) driving into it is
// announced with the waypoint's number to every listener of the shared
// status event, in the order they subscribed.
#pragma once
#include <functional>
#include <vector>

#include "platform/component.hpp"
#include "platform/handle.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

using CarStatusDelegate = std::function<void(int wayPoint_ID, GameObject* car)>;

class WayPoint final : public Component {
public:
    int Id = 0;  // place of this waypoint along the lap

    // Returns the subscription, for remove_onStatusChange.
    static int add_onStatusChange(CarStatusDelegate listener);
    static void remove_onStatusChange(int subscription);

    // Numbers entries 1 and up by their place; entry 0 keeps the Id of its scene data.
    static void number_in_order(const std::vector<Ref<GameObject>>& wayPoints);

    void on_trigger_enter(Collider& other) override;

    static void describe(Description<WayPoint>& d) { d.field("Id", &WayPoint::Id); }

private:
    struct Listener {
        int subscription;
        CarStatusDelegate call;
    };
    static inline std::vector<Listener> onStatusChange;
    static inline int last_subscription = 0;
};

}  // namespace velkaro
