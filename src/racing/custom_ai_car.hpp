// A simple path follower: moves its object straight from point to point,
// turning towards the next one, and loops over the points for ever once
// `can_run` is set.
#pragma once
#include <vector>

#include "platform/component.hpp"
#include "platform/handle.hpp"
#include "platform/reflection.hpp"
#include "platform/sequence.hpp"

namespace velkaro {

class Custom_AI_Car final : public Component {
public:
    std::vector<Ref<GameObject>> points;
    int index = 0;      // the point driven to
    float speed = 5.f;  // units per second; also the turning rate
    bool can_run = false;

    void on_update() override;

    static void describe(Description<Custom_AI_Car>& d) {
        d.field("points", &Custom_AI_Car::points)
            .field("index", &Custom_AI_Car::index)
            .field("speed", &Custom_AI_Car::speed)
            .field("can_run", &Custom_AI_Car::can_run);
    }

private:
    Sequence GoToNextPoint();
};

}  // namespace velkaro
