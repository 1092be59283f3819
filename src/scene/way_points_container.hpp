// Holds the waypoints of a circuit and numbers them when it starts.
#pragma once
#include <vector>

#include "platform/component.hpp"
#include "platform/handle.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class wayPoints_Container final : public Component {
public:
    std::vector<Ref<GameObject>> wayPoints;

    void on_start() override { AssignIdsToPoints(); }
    void AssignIdsToPoints();

    static void describe(Description<wayPoints_Container>& d) {
        d.field("wayPoints", &wayPoints_Container::wayPoints);
        d.operation("AssignIdsToPoints", &wayPoints_Container::AssignIdsToPoints);
    }
};

}  // namespace velkaro
