#include "ads/can_enable.hpp"

#include "ads/read_date.hpp"
#include "platform/game_object.hpp"
#include "state/country_rule.hpp"
#include "state/registered_statics.hpp"

namespace velkaro {

VELKARO_COMPONENT(can_enable)

void can_enable::on_start() { check(); }

void can_enable::on_enable() { check(); }

void can_enable::check() {
    if (!can_show_without_date && !read_date::dev_release && !is_language_changer_button)
        object().set_active(false);
    if (player_in_pakistan(registered_static_flag("preloadingscene.ignore_country"))) object().set_active(false);
}

}  // namespace velkaro
