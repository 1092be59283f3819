/*
 * Applies the release-date and country gates, which only switch the object off, never on.
 */
#include "ads/can_enable.hpp"

#include "ads/game_values.hpp"
#include "ads/read_date.hpp"
#include "platform/game_object.hpp"

namespace velkaro {

VELKARO_COMPONENT(can_enable);

void can_enable::on_start() { check(); }

void can_enable::on_enable() { check(); }

void can_enable::check() {
    // Either flag lifts the date gate, but neither lifts the country rule below.
    if (!can_show_without_date && !read_date::dev_release && !is_language_changer_button) object().set_active(false);
    if (country_rule_applies()) object().set_active(false);
}

}  // namespace velkaro
