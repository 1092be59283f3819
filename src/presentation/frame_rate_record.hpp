// The frame rate measured so far in this run: the frame-rate meter's running
// sum of one-second rates over their count. With no sample yet the quotient
// is NaN, and it is stored so.
#pragma once

namespace velkaro {

double measured_frame_rate();

}  // namespace velkaro
