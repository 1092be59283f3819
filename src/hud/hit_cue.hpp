// The screen's side of an item hit: bright streaks burst from the middle of
// the view towards its edges and fade in a blink, the way a game marks a hit
// it landed. They hang in front of the main camera, so the interface over
// them stays clear; under reduced motion they show in place and fade.
#pragma once
#include <array>

#include "platform/component.hpp"
#include "platform/handle.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class hit_cue final : public Component {
public:
    float seconds = 0.35f;

    // Shows the cue on the main camera, if the scene has one.
    static void show();
    bool showing() const { return left_ > 0.f; }

    void on_update() override;

    static void describe(Description<hit_cue>& d);

private:
    static constexpr int streaks = 10;
    void build();
    void place(float t);

    std::array<Ref<GameObject>, streaks> streaks_;
    float left_ = 0.f;
};

}  // namespace velkaro
