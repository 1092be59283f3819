/*
 * Looks both statics up by name on each call, so the result follows their current values.
 */
#include "hud/frame_rate_record.hpp"

#include <string>

#include "state/statics.hpp"

namespace velkaro {
namespace {

double registered_number(const std::string& name) {
    const StaticField* field = StaticsRegistry::instance().find(name);
    return field ? double(field->get().as_float()) : 0.0;
}

}  // namespace

double measured_frame_rate() {
    // A sum of 180 over 3 samples gives 60.
    return registered_number("HUDFPS.frame_rates") / registered_number("HUDFPS.frame_counter");
}

}  // namespace velkaro
