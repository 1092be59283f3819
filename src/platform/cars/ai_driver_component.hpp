// The computer driver of a computer car: switched on (the component enabled),
// it drives the car's controller along the circuit's path points, starting
// at `first_path_point`, keeping at or below `max_speed`. Switched off it
// leaves the car alone; every computer car template carries it switched off.
#pragma once
#include <memory>

#include "platform/component.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class PathDriver;
class VehicleController;

class AiDriverComponent final : public Component {
public:
    float max_speed = 140.f;  // km/h, written by the standings
    float pace = 1.f;         // share of its best speed it drives at (0.5..1)
    int first_path_point = 0;
    // The path container: its children, in order, are the path points. When
    // none is set, the active object tagged "ai_path" is taken.
    Ref<GameObject> path;

    void on_enable() override;
    void on_disable() override;
    void on_fixed_update() override;
    void on_destroy() override;

    static void describe(Description<AiDriverComponent>& d) {
        d.field("max_speed", &AiDriverComponent::max_speed)
            .field("pace", &AiDriverComponent::pace)
            .field("first_path_point", &AiDriverComponent::first_path_point)
            .field("path", &AiDriverComponent::path);
    }

    AiDriverComponent();
    ~AiDriverComponent() override;

private:
    bool ensure_driver(VehicleController* controller);
    std::unique_ptr<PathDriver> driver_;
    const void* driven_model_ = nullptr;
};

}  // namespace velkaro
