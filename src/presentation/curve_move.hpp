// Slides a panel in from an offset to where it stood when it was made; at
// 40 % of the way it shows its follow-up objects (and can tell the in-game
// interface that the success effect is done).
#pragma once
#include <vector>

#include "presentation/curve_motion.hpp"

namespace velkaro {

class curveMove final : public CurveMotion {
public:
    std::vector<Ref<GameObject>> next_obj;
    bool once = false;
    bool effect_completed_msg = false;

    void on_create() override;
    void on_update() override;

    static void describe(Description<curveMove>& d);

private:
    void blend(float w) override;
    void show(bool first) override;
};

// Slides in from an offset to where it stood at the showing, then switches
// its object off.
class curve_move_disable final : public CurveMotion {
public:
    void on_update() override;

    static void describe(Description<curve_move_disable>& d);

private:
    void blend(float w) override;
    void show(bool first) override;
};

}  // namespace velkaro
