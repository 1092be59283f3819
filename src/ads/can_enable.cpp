#include "ads/can_enable.hpp"

#include "ads/read_date.hpp"
#include "frontend/preloadingscene.hpp"
#include "platform/game_object.hpp"
#include "state/country_rule.hpp"

namespace velkaro {

VELKARO_COMPONENT(can_enable)

void can_enable::on_start() { check(); }

void can_enable::on_enable() { check(); }

void can_enable::check() {
    if (!can_show_without_date && !read_date::dev_release && !is_language_changer_button)
        object().set_active(false);
    if (player_in_pakistan(preloadingscene::ignore_country)) object().set_active(false);
}

}  // namespace velkaro
