/*
 * Reads other subsystems' values, two of them through the statics registry by name, which avoids
 * depending on their owners.
 */
#include "ads/game_values.hpp"

#include <cmath>
#include <string>

#include "state/country_rule.hpp"
#include "state/selection.hpp"
#include "state/statics.hpp"

namespace velkaro {
namespace {

Value registered(const std::string& name) {
    const StaticField* field = StaticsRegistry::instance().find(name);
    return field ? field->get() : Value();
}

}  // namespace

bool country_rule_applies() { return player_in_pakistan(registered("preloadingscene.ignore_country").as_bool()); }

int chosen_level() { return Selection::level(); }

int average_frame_rate() {
    const double count = double(registered("HUDFPS.frame_counter").as_float());
    const double rate = double(registered("HUDFPS.frame_rates").as_float()) / count;
    // Without samples 0 / 0 is not a number, and converting that to int is undefined, hence the
    // check. For example, 1799 / 30 gives 59.
    return std::isfinite(rate) ? int(std::trunc(rate)) : 0;
}

}  // namespace velkaro
