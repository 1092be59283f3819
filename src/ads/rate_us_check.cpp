/*
 * Derives a button's caption, icon and click action from one stored preference. Do_Rate_Us_Things
 * does the whole refresh and runs on start, on enable and on request, so it must be repeatable.
 * The click handler reads the preference and the static links itself instead of relying on the
 * last refresh.
 */
#include "ads/rate_us_check.hpp"

#include "ads/links.hpp"
#include "platform/application.hpp"
#include "platform/engine.hpp"
#include "platform/game_object.hpp"
#include "platform/store/prefs.hpp"
#include "state/pref_keys.hpp"

namespace velkaro {

VELKARO_COMPONENT(rate_us_check);

std::function<std::string(const std::string&)> rate_us_check::translate;

void rate_us_check::describe(Description<rate_us_check>& d) {
    using R = rate_us_check;
    d.field("icon", &R::icon)
        .field("rate_us_sprite", &R::rate_us_sprite)
        .field("more_games_sprite", &R::more_games_sprite);
    d.operation("Do_Rate_Us_Things", &R::Do_Rate_Us_Things);
}

namespace {
constexpr int said_no = 0;
// Any value other than 0 counts as rating mode.
bool rate_mode() { return prefs().get_int(pref_keys::yes_no_rate_us) != said_no; }
}  // namespace

void rate_us_check::on_start() { Do_Rate_Us_Things(); }

void rate_us_check::on_enable() { Do_Rate_Us_Things(); }

void rate_us_check::Do_Rate_Us_Things() {
    text = Ref<TextLabel>(object().get_component_in_children<TextLabel>(true));
    const bool rating = rate_mode();
    std::string caption = rating ? "RATE US" : "MORE GAMES";
    // The English caption doubles as the lookup key, so changing its wording also changes what
    // translate is asked for.
    if (translate) caption = translate(caption);
    if (text) text->text = caption;
    if (Button* button = object().get_component<Button>()) {
        // Each refresh adds a listener, so the old one must go first or a single click would open
        // the page several times. Listeners added elsewhere go too.
        button->remove_all_listeners();
        // Captures nothing, so the listener does not depend on this component still being alive.
        button->add_listener(
            [] { engine().app().open_url(rate_mode() ? links::rate_us_link : links::more_games_link); });
    }
    if (icon) icon->picture = rating ? rate_us_sprite : more_games_sprite;
}

}  // namespace velkaro
