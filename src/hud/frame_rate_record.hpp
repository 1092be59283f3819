// The frame rate measured so far in this run: the frame-rate meter's running
// sum of one-second rates over their count, read by their registered names
// ("HUDFPS.frame_rates", "HUDFPS.frame_counter"); an unregistered one reads 0.
// With no sample yet the quotient is NaN.
#pragma once

namespace velkaro {

double measured_frame_rate();

}  // namespace velkaro
