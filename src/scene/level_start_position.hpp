// On an environment (tag "env"): the fireworks lit when a car wins there.
#pragma once
#include "platform/component.hpp"
#include "platform/handle.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class Level_Start_Position final : public Component {
public:
    Ref<GameObject> levelStartPosition;
    Ref<GameObject> Fireworks;

    void start_Fireworks();

    static void describe(Description<Level_Start_Position>& d) {
        d.field("levelStartPosition", &Level_Start_Position::levelStartPosition)
            .field("Fireworks", &Level_Start_Position::Fireworks);
        d.operation("start_Fireworks", &Level_Start_Position::start_Fireworks);
    }
};

}  // namespace velkaro
