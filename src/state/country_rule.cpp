/*
 * Matches the stored country name exactly; the override skips reading the store.
 */
#include "state/country_rule.hpp"

#include "platform/store/prefs.hpp"
#include "state/pref_keys.hpp"

namespace velkaro {

bool player_in_pakistan(bool ignore_country) {
    return !ignore_country && prefs().get_string(pref_keys::which_country) == "Pakistan";
}

}  // namespace velkaro
