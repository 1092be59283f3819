// A numbered sensor along the track of the classic lap display; its object
// is named "PositionSensor". Several may share a number (both sides of a road).
#pragma once
#include "platform/component.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class position_sensor final : public Component {
public:
    int positionnumber = 0;  // 0 at the line, up to the track's highest number

    static void describe(Description<position_sensor>& d) {
        d.field("positionnumber", &position_sensor::positionnumber);
    }
};

}  // namespace velkaro
