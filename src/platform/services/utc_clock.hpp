// Today's date in UTC, for rules that open on a calendar day. The clock can
// be set to a fixed day (tests, the console, `--set utc_date=YYYY-MM-DD`) and
// set back to the real one.
#pragma once
#include <optional>
#include <string>

namespace velkaro {

struct UtcDate {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    bool operator==(const UtcDate&) const = default;
};

UtcDate utc_today();
void set_utc_today(std::optional<UtcDate> fixed);
// "YYYY-MM-DD"; nothing when the text is not a date of that form or names
// no day of the calendar (February 30, February 29 outside a leap year).
std::optional<UtcDate> parse_utc_date(const std::string& text);

}  // namespace velkaro
