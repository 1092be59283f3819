// A simpler end of level for a car that finishes or fails by touching a
// zone: "win" wins with fireworks, "lose" loses. Entering any trigger also
// kills the car's engine, so it suits cars that meet no other triggers.
#pragma once
#include "platform/component.hpp"
#include "platform/handle.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class GameManager;

class Car_Level_Fail_Complete final : public Component {
public:
    Ref<GameManager> game_manager;

    void on_start() override;
    void on_trigger_enter(Collider& other) override;
    void on_collision_enter(Collider& other) override;

    static void describe(Description<Car_Level_Fail_Complete>& d) {
        d.field("game_manager", &Car_Level_Fail_Complete::game_manager);
    }

private:
    void win();
    void lose();
};

}  // namespace velkaro
