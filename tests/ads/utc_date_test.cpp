// Dates as the console's `clock` and the `utc_date` setting give them: only
// days of the calendar, leap years counted, so daily rewards never count
// from a day that does not exist.
#include <gtest/gtest.h>

#include "platform/services/utc_clock.hpp"

namespace velkaro {
namespace {

struct DateCase {
    const char* text;
    bool is_a_day;
};

TEST(UtcDate, OnlyDaysOfTheCalendarAreRead) {
    const DateCase cases[] = {
        {"2027-01-31", true},  {"2027-02-28", true},  {"2028-02-29", true},  {"2000-02-29", true},
        {"2027-12-31", true},  {"2027-04-30", true},  {"2027-02-29", false}, {"2100-02-29", false},
        {"2027-02-31", false}, {"2027-04-31", false}, {"2027-11-31", false}, {"2027-13-01", false},
        {"2027-00-10", false}, {"2027-01-00", false}, {"2027-01-32", false}, {"2027-1-1x", false},
    };
    for (const DateCase& c : cases) EXPECT_EQ(parse_utc_date(c.text).has_value(), c.is_a_day) << c.text;
    const auto leap_day = parse_utc_date("2028-02-29");
    ASSERT_TRUE(leap_day);
    EXPECT_EQ(leap_day->year, 2028);
    EXPECT_EQ(leap_day->month, 2);
    EXPECT_EQ(leap_day->day, 29);
}

}  // namespace
}  // namespace velkaro
