// A widget that beats in when it is shown (or `delay` seconds later): it starts large and clear, and
// settles to its own size while it fades, the way countdown numbers land
// one a second. Its text and pictures (and those of its children) take the
// fade; the local scale carries the size. Game time: a paused game holds it.
#pragma once
#include <vector>

#include "platform/component.hpp"
#include "platform/math.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class BeatPulse final : public Component {
public:
    float delay = 0.f;         // seconds it stays unseen first
    float start_scale = 1.8f;  // how large it comes in (1: its size is left alone)
    float settle = 0.25f;      // seconds to reach its own size
    float hold = 0.45f;        // seconds it then stays whole
    float fade = 0.3f;         // seconds it then takes to fade to `end_alpha`
    float end_alpha = 0.f;

    void on_enable() override;
    void on_update() override;

    static void describe(Description<BeatPulse>& d) {
        d.field("delay", &BeatPulse::delay)
            .field("start_scale", &BeatPulse::start_scale)
            .field("settle", &BeatPulse::settle)
            .field("hold", &BeatPulse::hold)
            .field("fade", &BeatPulse::fade)
            .field("end_alpha", &BeatPulse::end_alpha);
    }

private:
    void apply(float scale, float alpha);
    float age_ = 0.f;
    std::vector<float> own_alphas_;  // each text's and picture's alpha as authored
};

}  // namespace velkaro
