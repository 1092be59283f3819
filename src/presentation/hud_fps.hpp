// The frame-rate meter: a running mean of once-a-second frame-rate samples,
// kept in statics across every scene of the run that holds a meter. The end
// of level 1 stores the mean, and later games lighten their load from it.
// Outside development builds its label is switched off; the sampling goes on.
#pragma once
#include "platform/component.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

class HUDFPS final : public Component {
public:
    double updateInterval = 1.0;  // seconds of one sample
    double accum = 0.0;           // frame rates summed in this sample
    double frames = 0.0;          // frames in this sample
    double timeleft = 0.0;        // seconds left in this sample

    static inline double frame_rates = 0.0;    // sum of the sample means of the run
    static inline double frame_counter = 0.0;  // samples of the run

    void on_start() override;
    void on_update() override;

    static void describe(Description<HUDFPS>& d);

private:
    void end_sample();
};

}  // namespace velkaro
