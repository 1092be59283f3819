/*
 * Keeps the static is_rate_us in step with the popup: enabling raises it, and the handlers that
 * close the panel lower it before switching the object off. Nothing here reacts to the object
 * being disabled, so code that closes the panel another way must lower the flag itself.
 */
#include "ads/rate_us_panel.hpp"

#include "ads/links.hpp"
#include "platform/application.hpp"
#include "platform/engine.hpp"
#include "platform/game_object.hpp"
#include "platform/store/prefs.hpp"
#include "state/pref_keys.hpp"
#include "state/statics.hpp"

namespace velkaro {

VELKARO_COMPONENT(rate_us_panel);

bool rate_us_panel::is_rate_us = false;
VELKARO_STATIC(rate_us_panel, is_rate_us);

void rate_us_panel::on_enable() { is_rate_us = true; }

void rate_us_panel::rate_us_pressed() {
    engine().app().open_url(links::rate_us_link);
    is_rate_us = false;
    object().set_active(false);
}

void rate_us_panel::rate_us_ingame_pressed() {
    engine().app().open_url(links::rate_us_link);
    is_rate_us = false;
    // Only the in-game button records the press; rate_us_pressed leaves the preference untouched.
    prefs().set_int(pref_keys::rate_us_pressed, 1);
    object().set_active(false);
}

void rate_us_panel::close_ingame_pressed() {
    is_rate_us = false;
    object().set_active(false);
}

void rate_us_panel::close_main_menu_pressed() { engine().app().quit(); }

}  // namespace velkaro
