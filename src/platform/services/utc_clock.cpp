/*
 * Gives the day in UTC, from the system clock or from a fixed day set in its stead, and reads
 * dates strictly.
 */
#include "platform/services/utc_clock.hpp"

#include <cstdio>
#include <ctime>

namespace velkaro {
namespace {

std::optional<UtcDate>& fixed_day() {
    static std::optional<UtcDate> day;
    return day;
}

// 2027-02-31 and 2100-02-29 are no days: the daily rewards would count from them.
int days_in_month(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

}  // namespace

UtcDate utc_today() {
    if (fixed_day()) return *fixed_day();
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&now, &parts);
    // std::tm counts years from 1900 and months from 0: 127 and 0 are January 2027.
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday};
}

void set_utc_today(std::optional<UtcDate> fixed) { fixed_day() = fixed; }

std::optional<UtcDate> parse_utc_date(const std::string& text) {
    UtcDate date;
    char tail = 0;
    // The %c catches trailing text: "2027-03-01x" converts 4 fields, "2027-03" only 2.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &date.year, &date.month, &date.day, &tail) != 3) return {};
    // The month is tested first because days_in_month() uses it as an index.
    if (date.month < 1 || date.month > 12 || date.day < 1 || date.day > days_in_month(date.year, date.month)) return {};
    return date;
}

}  // namespace velkaro
