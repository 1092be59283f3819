// What the interface motions share (slide, fade, pop): progress t from 0 to 1
// shaped by an authored curve into a blend weight that pulls a value towards
// its target each frame. While the game is paused (the time scale at or below
// a member's threshold) t also moves by a fixed step per frame, so panels
// still move on a paused screen. Each showing (the start, and every later
// enabling) puts the value back into its offset state and t to 0; with
// reduced motion it goes straight to the end instead.
#pragma once
#include <vector>

#include "platform/animation_curve.hpp"
#include "platform/component.hpp"
#include "platform/handle.hpp"
#include "platform/math.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class CurveMotion : public Component {
public:
    AnimationCurve curve;
    float speed = 1.f;  // progress per second in normal play
    float incrementStep = 0.f;
    bool QuickSlideOnEnable = true;
    Vec3 quickSlideDistance{-200.f, 0.f, 0.f};  // in the object's own axes
    bool first_time = true;
    Vec3 targetToReach{0.f};

    void on_start() override;
    void on_enable() override;

    // How a member moves while paused.
    struct Pace {
        float paused_threshold;
        float paused_step;
        bool curve_in_paused_step;  // the pops shape the paused step too
    };

    static void describe(Description<CurveMotion>& d);

protected:
    // Steps 1 and 2 of the shared rule: the paused step, then the curve blend.
    void blend_step(const Pace& pace);
    // Step 3 in normal play.
    void advance(float progress) { incrementStep += progress; }
    bool done() const { return incrementStep >= 1.f; }

    // The value moved towards its target with weight w (already 0..1).
    virtual void blend(float w) = 0;
    // Puts the value into its offset state; first: the showing at the start.
    virtual void show(bool first) = 0;

    static float clamped(float w);
    void slide_by_offset();
    static void set_all_active(std::vector<Ref<GameObject>>& objects, bool active);

private:
    void showing(bool first);
};

}  // namespace velkaro
