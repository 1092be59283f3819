/*
 * Settles the static dev_release gate when the object starts. on_start asks the stored flag first,
 * then the UTC date, then the country rule, and stops at the first that decides. Only a start that
 * passes both the date and the country rule stores the flag.
 */
#include "ads/read_date.hpp"

#include "ads/game_values.hpp"
#include "platform/services/utc_clock.hpp"
#include "platform/store/prefs.hpp"
#include "state/pref_keys.hpp"
#include "state/statics.hpp"

namespace velkaro {

VELKARO_COMPONENT(read_date);

bool read_date::dev_release = false;
VELKARO_STATIC(read_date, dev_release);

void read_date::describe(Description<read_date>& d) {
    using R = read_date;
    d.field("date", &R::date)
        .field("month", &R::month)
        .field("year", &R::year)
        .field("expected_date", &R::expected_date)
        .field("expected_month", &R::expected_month)
        .field("expected_year", &R::expected_year);
}

// Compares the year, then the month, then the day. Against 28 May 2016, 1 June 2016 passes on the
// month although its day is smaller, 28 May passes the last test, and 27 May fails all three.
bool read_date::released() const {
    return year > expected_year || (year == expected_year && month > expected_month) ||
           (date >= expected_date && month >= expected_month && year >= expected_year);
}

void read_date::on_start() {
    if (!prefs().has_key(pref_keys::dev_rel)) prefs().set_int(pref_keys::dev_rel, 0);
    // With the flag stored the clock is not read at all, and date, month and year keep the values
    // they had.
    if (prefs().get_int(pref_keys::dev_rel) != 0) {
        dev_release = true;
        return;
    }
    const UtcDate today = utc_today();
    date = today.day;
    month = today.month;
    year = today.year;
    if (!released()) {
        dev_release = false;
        return;
    }
    // Where the country rule applies the gate stays as it was, and nothing is stored.
    if (country_rule_applies()) return;
    dev_release = true;
    prefs().set_int(pref_keys::dev_rel, 1);
}

}  // namespace velkaro
