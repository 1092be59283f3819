// A point in the city: a race point carries the level it starts, a
// passenger point the destination its passenger asks for.
#pragma once
#include "platform/component.hpp"
#include "platform/handle.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class Level_PointScript final : public Component {
public:
    int level_Number = 0;
    Ref<GameObject> passenger_Position;  // where the passenger stands

    static void describe(Description<Level_PointScript>& d) {
        d.field("level_Number", &Level_PointScript::level_Number)
            .field("passenger_Position", &Level_PointScript::passenger_Position);
    }
};

}  // namespace velkaro
