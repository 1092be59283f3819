/*
 * Numbers the waypoints of a circuit and passes each car's entry to the shared listeners along
 * with that number.
 */
#include "scene/way_point.hpp"

#include <algorithm>

#include "platform/collision/colliders.hpp"
#include "platform/game_object.hpp"
#include "state/tags.hpp"

namespace velkaro {

VELKARO_COMPONENT(WayPoint);

// Subscription numbers start at 1 and are not handed out again after a removal, so an old number
// cannot remove a later listener.
int WayPoint::add_onStatusChange(CarStatusDelegate listener) {
    onStatusChange.push_back({++last_subscription, std::move(listener)});
    return last_subscription;
}

void WayPoint::remove_onStatusChange(int subscription) {
    std::erase_if(onStatusChange, [subscription](const Listener& l) { return l.subscription == subscription; });
}

// A null entry still uses up its number: if entry 2 is empty, entries 1 and 3 get Ids 1 and 3.
void WayPoint::number_in_order(const std::vector<Ref<GameObject>>& wayPoints) {
    for (size_t i = 1; i < wayPoints.size(); ++i)
        if (GameObject* point = wayPoints[i].get())
            if (auto* way_point = point->get_component<WayPoint>()) way_point->Id = int(i);
}

void WayPoint::on_trigger_enter(Collider& other) {
    if (!other.object().compare_tag(tags::car)) return;
    // A listener may end the race and unsubscribe others: call a snapshot.
    const std::vector<Listener> listeners = onStatusChange;
    // A listener removed during this loop is still called from the copy; one added waits for the
    // next entry.
    for (const Listener& l : listeners) l.call(Id, &other.object());
}

}  // namespace velkaro
