// The record of a mission point: where it is and what it says.
#pragma once
#include <string>

#include "platform/component.hpp"
#include "platform/handle.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class points final : public Component {
public:
    Ref<GameObject> point_obj;
    std::string mission, mission_name, mission_desc, mission_hint;
    static void describe(Description<points>& d) {
        d.field("point_obj", &points::point_obj)
            .field("mission", &points::mission)
            .field("mission_name", &points::mission_name)
            .field("mission_desc", &points::mission_desc)
            .field("mission_hint", &points::mission_hint);
    }
};

}  // namespace velkaro
