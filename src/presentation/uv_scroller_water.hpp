// Moving water: the main texture drifts twice as fast along its length as
// across it.
#pragma once
#include "platform/component.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class UVScroller_water final : public Component {
public:
    float scrollSpeed = 0.1f;

    void on_update() override;

    static void describe(Description<UVScroller_water>& d) { d.field("scrollSpeed", &UVScroller_water::scrollSpeed); }
};

}  // namespace velkaro
