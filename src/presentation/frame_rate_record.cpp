/*
 * Reads the meter's shared totals at each call and keeps nothing itself.
 */
#include "presentation/frame_rate_record.hpp"

#include "presentation/hud_fps.hpp"

namespace velkaro {

double measured_frame_rate() { return HUDFPS::frame_rates / HUDFPS::frame_counter; }

}  // namespace velkaro
