/*
 * Numbers the container's waypoints through the numbering that WayPoint provides.
 */
#include "scene/way_points_container.hpp"

#include "scene/way_point.hpp"

namespace velkaro {

VELKARO_COMPONENT(wayPoints_Container);

void wayPoints_Container::AssignIdsToPoints() { WayPoint::number_in_order(wayPoints); }

}  // namespace velkaro
