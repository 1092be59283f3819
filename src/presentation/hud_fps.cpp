/*
 * Averages the frame rate over short samples of game time. on_update adds each frame's rate to the
 * sample, and end_sample turns the sum into a mean, shows it on the label in development builds
 * and adds it to two statics. Their quotient is the mean of the whole run.
 */
#include "presentation/hud_fps.hpp"

#include <cmath>
#include <cstdio>
#include <limits>

#include "platform/engine.hpp"
#include "platform/game_object.hpp"
#include "platform/ui.hpp"
#include "state/statics.hpp"

namespace velkaro {

VELKARO_COMPONENT(HUDFPS);
VELKARO_STATIC(HUDFPS, frame_rates);
VELKARO_STATIC(HUDFPS, frame_counter);

namespace {
const Color kSlow{1.f, 0.92f, 0.016f, 1.f};  // yellow
const Color kFine{0.f, 1.f, 0.f, 1.f};       // green
constexpr double kSlowBelow = 30.0;
}  // namespace

void HUDFPS::describe(Description<HUDFPS>& d) {
    d.field("updateInterval", &HUDFPS::updateInterval)
        .field("accum", &HUDFPS::accum)
        .field("frames", &HUDFPS::frames)
        .field("timeleft", &HUDFPS::timeleft);
}

void HUDFPS::on_start() {
    TextLabel* label = object().get_component<TextLabel>();
    if (!engine().development_build()) {
        if (label) label->set_enabled(false);
    } else if (!label) {
        return;  // the first sample then covers a single frame
    }
    timeleft = updateInterval;
}

void HUDFPS::on_update() {
    const GameTime& clock = engine().time();
    // A frame with the clock stopped is skipped, as its zero delta would add an infinite rate.
    if (!(clock.time_scale > 0.f)) return;
    const double frame = double(clock.delta);
    timeleft -= frame;
    // Game time over the scale is the real frame; a zero-length one reads infinite.
    accum += frame > 0.0 ? double(clock.time_scale) / frame : std::numeric_limits<double>::infinity();
    frames += 1.0;
    // The overshoot is not carried over: at an interval of 1, frames of 0.3 s close the sample on
    // the fourth.
    if (timeleft <= 0.0) end_sample();
}

void HUDFPS::end_sample() {
    const double mean = accum / frames;
    if (engine().development_build()) {
        if (TextLabel* label = object().get_component<TextLabel>()) {
            char text[64];
            std::snprintf(text, sizeof text, "%.2f FPS", mean);
            label->text = text;
            label->color = mean < kSlowBelow ? kSlow : kFine;
        }
    }
    // An infinite mean is kept out of both statics, since the sum could never become finite again.
    if (mean != std::numeric_limits<double>::infinity()) {
        frame_rates += mean;
        frame_counter += 1.0;
    }
    timeleft = updateInterval;
    accum = 0.0;
    frames = 0.0;
}

}  // namespace velkaro
